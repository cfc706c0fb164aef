// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace veltrano {

// Returns the text of a message that the engine or a store raised, for showing it. On Windows the
// whole message is UTF-8, its names and the system's texts included (they come from the wide API):
// a byte that is no part of UTF-8 shows as U+FFFD. On POSIX its words are UTF-8, while names and
// the system's texts are bytes in the locale's encoding: valid UTF-8 sequences are read as UTF-8,
// every other byte through the locale's 8-bit code page.
inline QString SystemText(std::string_view bytes) {
#ifdef _WIN32
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
#else
  QString text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    for (std::size_t k = 1; k < length; ++k) {
      if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
        length = 0;
        break;
      }
    }
    if (length > 1) {
      const QString decoded = QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
      // Overlong forms and surrogates decode to U+FFFD: they are no UTF-8 of this text.
      if (!decoded.contains(QChar::ReplacementCharacter)) {
        text += decoded;
        i += length;
        continue;
      }
    }
    if (length == 1) {
      text += QLatin1Char(bytes[i]);
    } else {
      text += QString::fromLocal8Bit(bytes.data() + i, 1);
    }
    ++i;
  }
  return text;
#endif
}

}  // namespace veltrano
