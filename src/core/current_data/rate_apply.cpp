// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/current_data/rate_apply.h"

#include "core/data/table_ops.h"

namespace tolvan {
namespace {

// Sets currency rates in the conversion data and words the outcome for the user. ApplyRates sends
// each entry of the rate set down one path: passed over, written into an existing record, or added
// as a new one. RateReportText turns the resulting report into lines and leaves out the lists that
// are empty; RateFailureText words the case where the file gave no rates.
std::string List(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ", ";
    text += item;
  }
  return text;
}

}  // namespace

RateReport ApplyRates(ConversionData& data, const RateSet& rates, const CurrencyTable& table,
                      int countryCode, LevelMask newUnitMask) {
  RateReport report;
  report.date = rates.date;
  for (const CurrencyRate& r : rates.rates) {
    const CurrencyCode* code = table.Find(r.code);
    if (!code) {
      // Unknown and fixed codes are reported only when the file had a rate for them; without one,
      // nothing is passed over.
      if (r.rate) report.unknown.push_back(r.code);
      continue;
    }
    if (code->fixed) {
      if (r.rate) report.fixedKept.push_back(r.code);
      continue;
    }
    if (!r.rate) {
      report.noRate.push_back(r.code);
      continue;
    }
    const Extended rate = *r.rate;
    if (auto position = FindConversion(data, CURRENCY, EURO_UNIT, code->unit)) {
      const ConversionRecord& record = data[CURRENCY].conversions[*position];
      const bool fromEuro = NameOf(record.from) == EURO_UNIT;
      // The record may run either way, so the factor is inverted when Euro is its target: a rate
      // of 1.25 is then stored as 0.8.
      SetConversionNumbers(data, CURRENCY, *position, fromEuro ? rate : 1 / rate, 0);
      ++report.set;
      continue;
    }
    // Asked before AddConversion, which makes a missing unit; afterwards a new unit could no
    // longer be told from an old one.
    const bool isNew = !FindUnit(data, CURRENCY, code->unit);
    const AddOutcome added = AddConversion(
        data, CURRENCY, MakeConversion(EURO_UNIT, code->unit, rate, 0), countryCode, newUnitMask);
    if (added.result == AddResult::Added) {
      ++report.set;
      if (isNew) report.created.push_back(code->unit);
    } else {
      report.noRoom.push_back(code->unit);
    }
  }
  return report;
}

std::string RateReportText(const RateReport& report) {
  std::string text = "Exchange rates of " + LongDateText(report.date) + ": " +
                     std::to_string(report.set) + (report.set == 1 ? " rate" : " rates") +
                     " set in Currency & Commodities, each to 1 Euro.";
  if (!report.created.empty()) text += "\r\nNew units: " + List(report.created) + ".";
  if (!report.unknown.empty())
    text += "\r\nSkipped, codes Tolvan does not know: " + List(report.unknown) + ".";
  if (!report.fixedKept.empty())
    text += "\r\nKept, rates fixed by law: " + List(report.fixedKept) + ".";
  if (!report.noRate.empty()) text += "\r\nNo rate on that date: " + List(report.noRate) + ".";
  if (!report.noRoom.empty())
    text += "\r\nNot added, Currency & Commodities is full (799 conversions, 1,927 units): " +
            List(report.noRoom) + ".";
  return text;
}

std::string RateFailureText(const std::filesystem::path& file, const std::string& error) {
  std::string detail = error;
  // Raises an ASCII lower-case first letter, as the error begins a line of its own; an empty error
  // stays as it is.
  if (!detail.empty() && detail[0] >= 'a' && detail[0] <= 'z') detail[0] -= 'a' - 'A';
  return "The exchange rates could not be read from\r\n" + file.string() + "\r\n" + detail +
         ".\r\nNothing has been changed.";
}

}  // namespace tolvan
