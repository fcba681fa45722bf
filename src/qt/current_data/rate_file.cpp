// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/current_data/rate_file.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <set>
#include <string>

#include "core/current_data/shipped_tables.h"

namespace tolvan {
namespace {

// Turns a published rate file into a RateSet, or into an error text when it cannot be used.
// ReadRateFile loads the file up to a size limit, ReadRateText picks the XML or the CSV reader,
// and ReadRateXml walks the XML once from front to back. That walk collects one dated Cube at a
// time and keeps the newest that holds rates. The first error ends the reading, and rates
// collected before it are not returned.
std::string Text(QStringView s) { return s.toString().toStdString(); }

// Cuts a value to 40 characters for an error text; one of 41 characters shows its first 40 and
// then three dots.
std::string Quoted(QStringView s) {
  std::string t = Text(s.left(40));
  return "\"" + t + (s.size() > 40 ? "...\"" : "\"");
}

}  // namespace

RateRead ReadRateXml(std::string_view text) {
  // fromRawData makes no copy, so the bytes behind text must stay in place until the reader is
  // done.
  QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
  // The line number is taken when fail is called, so it is the line the reader has reached by
  // then.
  auto fail = [&xml](const std::string& what) {
    return RateRead{std::nullopt, "line " + std::to_string(xml.lineNumber()) + ": " + what};
  };
  std::optional<RateSet> newest;
  std::optional<RateSet> dated;  // the dated Cube being read
  std::set<std::string> codes;   // the currencies of that Cube
  int depth = 0;
  // The depth of the dated Cube tells its end tag from those of the Cubes inside it: with the
  // Envelope at 1, an outer Cube at 2 and the dated one at 3, the currencies end at 4 and are
  // passed over.
  int datedDepth = 0;
  bool root = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      if (depth == 1) {
        root = true;
        // name() leaves out a namespace prefix, so a prefixed Envelope is accepted too.
        if (xml.name() != u"Envelope")
          return fail("this is not a published rate file (its outer element is <" +
                      Text(xml.qualifiedName()) + ">, not an Envelope)");
        continue;
      }
      if (xml.name() != u"Cube") continue;
      const QXmlStreamAttributes attributes = xml.attributes();
      if (attributes.hasAttribute(QLatin1String("time"))) {
        if (dated) return fail("a Cube element with a time inside another one");
        const QStringView time = attributes.value(QLatin1String("time"));
        const std::optional<CivilDate> date = ParseIsoDate(Text(time));
        if (!date) return fail("the Cube element's time " + Quoted(time) + " is not a date");
        dated = RateSet{*date, {}};
        // Duplicates are looked for within one date only; the same currency may come again under
        // the next date.
        codes.clear();
        datedDepth = depth;
      } else if (attributes.hasAttribute(QLatin1String("currency")) ||
                 attributes.hasAttribute(QLatin1String("rate"))) {
        if (!dated) return fail("a Cube element with a currency outside a Cube with a time");
        const QStringView currency = attributes.value(QLatin1String("currency"));
        const std::string code = Text(currency);
        if (!IsCurrencyCode(code))
          return fail("the Cube element's currency " + Quoted(currency) +
                      " is not a currency code");
        if (!attributes.hasAttribute(QLatin1String("rate")))
          return fail("the Cube element of " + code + " has no rate");
        if (!codes.insert(code).second)
          return fail(code + " has two Cube elements of " + LongDateText(dated->date));
        const QStringView value = attributes.value(QLatin1String("rate"));
        // A currency without a rate stays in the set with an empty value, so it also counts for
        // the duplicate check.
        if (value == u"N/A") {
          dated->rates.push_back({code, std::nullopt});
          continue;
        }
        const std::optional<Extended> rate = ReadRate(Text(value));
        if (!rate)
          return fail("the Cube element of " + code + " has the rate " + Quoted(value) +
                      ", which is not a positive number");
        dated->rates.push_back({code, rate});
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (dated && depth == datedDepth) {
        const bool newer = !newest || dated->date > newest->date;
        // A dated Cube without currencies is never the result, and of two with the same date the
        // first stays.
        if (!dated->rates.empty() && newer) newest = std::move(dated);
        // A moved-from optional still counts as filled; without the reset the next dated Cube
        // would be refused as nested.
        dated.reset();
      }
      --depth;
    }
  }
  // The loop also ends on a parse error, so this test must come before newest is used: a damaged
  // file gives no rates even if a whole dated Cube was read.
  if (xml.hasError()) {
    if (!root) return fail("the file holds no XML element");
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
      return fail("the file ends inside an element (it is cut short)");
    return fail("this is not well-formed XML (" + xml.errorString().toStdString() + ")");
  }
  if (!root) return fail("the file holds no XML element");
  if (!newest) return fail("the file holds no Cube element with a time and rates");
  return {std::move(newest), {}};
}

RateRead ReadRateText(std::string_view text) {
  return LooksLikeXml(text) ? ReadRateXml(text) : ReadRateCsv(text);
}

RateRead ReadRateFile(const std::filesystem::path& file) {
  std::string error;
  std::optional<std::string> text = ReadWholeFile(file, RATE_FILE_LIMIT, error);
  if (!text) return {std::nullopt, error};
  return ReadRateText(*text);
}

}  // namespace tolvan
