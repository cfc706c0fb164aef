// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/contact_list.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrano {
namespace {

TEST(ContactList, EndsEveryLineWithCrLf) {
  ContactList list;
  list.Add("a,b");
  // The callback writes only the one byte announced; the CR LF after it comes from the list.
  list.AddComposed(1, [](char* to) { *to = 'c'; });
  // An empty line still counts and gets its CR LF.
  list.Add("");
  EXPECT_EQ(list.Text(), "a,b\r\nc\r\n\r\n");
  EXPECT_EQ(list.Count(), 3u);
  list.Clear();
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
}  // namespace veltrano
