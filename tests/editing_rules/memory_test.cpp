// The Add wizard when memory runs out: this binary replaces the global
// operator new so that requests of chosen sizes throw std::bad_alloc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <set>

#include "editing_rules/editing_texts.h"
#include "editing_support.h"

// The replacement pairs malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Request sizes that fail while armed. Test-only state of this binary.
std::set<std::size_t>* failingSizes = nullptr;
}  // namespace

void* operator new(std::size_t size) {
  if (failingSizes != nullptr && failingSizes->count(size) != 0) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The sort's temporary buffer asks without exceptions: the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (failingSizes != nullptr && failingSizes->count(size) != 0) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace tolvan {
namespace {

class FailingSizes {
 public:
  explicit FailingSizes(std::initializer_list<std::size_t> sizes) : sizes_(sizes) {
    failingSizes = &sizes_;
  }
  ~FailingSizes() { failingSizes = nullptr; }

 private:
  std::set<std::size_t> sizes_;
};

class AddMemoryTest : public test::EditingTest {
 protected:
  // Add up to the rate page and press OK while the given requests fail.
  bool AddWhileFailing(Category c, std::initializer_list<std::size_t> sizes) {
    wizard.emplace(state, Context());
    wizard->Open(WizardAction::Add, c, 0);
    PageInputs in;
    EXPECT_TRUE(wizard->Next(in));
    in.newUnitName = "Newunit";
    EXPECT_TRUE(wizard->Next(in));
    in.existingUnit = "Othernew";
    EXPECT_TRUE(wizard->Next(in));
    in.rateText = "2";
    in.offsetText = "0";
    FailingSizes failing(sizes);
    return wizard->Ok(in);
  }
  std::optional<WizardModel> wizard;
};

TEST_F(AddMemoryTest, ConversionTableThatCannotGrowKeepsTheWizardOpen) {
  // Category 8 holds two records in storage for exactly two.
  data[8].conversions.shrink_to_fit();
  ASSERT_EQ(data[8].conversions.capacity(), 2u);
  const ConversionData before = data;
  EXPECT_FALSE(AddWhileFailing(8, {4 * sizeof(ConversionRecord)}));
  EXPECT_EQ(messages.shown.back().text, MSG_CANT_ALLOCATE_MORE);
  EXPECT_EQ(wizard->Page(), 4);
  EXPECT_TRUE(test::SameTables(data, before));
}

TEST_F(AddMemoryTest, UnitTableThatCannotGrowKeepsTheConversion) {
  data[8].units.shrink_to_fit();
  const size_t units = data[8].units.size();
  data[8].conversions.reserve(8);
  EXPECT_FALSE(AddWhileFailing(8, {2 * units * sizeof(UnitRecord)}));
  EXPECT_EQ(messages.shown.back().text, MSG_CANT_ALLOCATE_UNIT);
  EXPECT_EQ(test::Pairs(data, 8).back(), "Newunit>Othernew");
}

}  // namespace
}  // namespace tolvan
