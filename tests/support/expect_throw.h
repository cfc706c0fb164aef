// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <typeinfo>

// Expects statement to throw exactly the class type (not a class derived from it) with exactly
// the message message.
#define EXPECT_THROW_MSG(statement, type, message)                                   \
  do {                                                                               \
    try {                                                                            \
      statement;                                                                     \
      ADD_FAILURE() << #statement " threw nothing";                                  \
    } catch (const type& e) {                                                        \
      EXPECT_EQ(typeid(e), typeid(type)) << "threw " << typeid(e).name();            \
      EXPECT_EQ(std::string(e.what()), std::string(message));                        \
    } catch (const std::exception& e) {                                              \
      ADD_FAILURE() << #statement " threw " << typeid(e).name() << ": " << e.what(); \
    } catch (...) {                                                                  \
      ADD_FAILURE() << #statement " threw something that is no std::exception";      \
    }                                                                                \
  } while (false)
