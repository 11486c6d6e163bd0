// The header page of a Jet 4 file.
#include "jet4layout.h"

#include <array>
#include <cstring>

namespace jetwriter::jet4 {

namespace {

constexpr std::size_t kMaskedStart = 0x18;
constexpr std::size_t kMaskedLength = 128;

// Jet masks 128 header bytes with the RC4 keystream of the fixed key C7 DA 39 6B.
std::array<std::uint8_t, kMaskedLength> headerKeystream()
{
    const std::array<std::uint8_t, 4> key = {0xC7, 0xDA, 0x39, 0x6B};
    std::array<std::uint8_t, 256> s;
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<std::uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % key.size()]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    std::array<std::uint8_t, kMaskedLength> stream;
    for (std::size_t n = 0, i = 0, j = 0; n < kMaskedLength; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        stream[n] = s[(s[i] + s[j]) & 0xFF];
    }
    return stream;
}

}  // namespace

Bytes headerPage(double creationDate)
{
    Bytes page(kPageSize, 0);
    const char magic[] = "\x00\x01\x00\x00Standard Jet DB";
    std::memcpy(page.data(), magic, sizeof magic);  // the terminating NUL lands at 0x13
    put32(page, 0x14, 1);  // version: Jet 4

    // The plain contents of the masked part.
    const std::uint8_t fixedBlock[24] = {0, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
    std::memcpy(page.data() + 0x18, fixedBlock, sizeof fixedBlock);
    put16(page, 0x3C, 1252);  // code page; Jet 4 text is Unicode, so it does not matter
    put32(page, 0x3E, 0);  // database key 0: pages are not encrypted
    // No password: the password area holds the creation date's whole days, ten times.
    const auto days = static_cast<std::uint32_t>(static_cast<std::int32_t>(creationDate));
    for (int i = 0; i < 10; ++i)
        put32(page, 0x42 + 4 * i, days);
    put32(page, 0x6A, 0);
    put16(page, 0x6E, kSortGeneral);
    Bytes date;
    appendDouble(date, creationDate);
    std::memcpy(page.data() + 0x72, date.data(), date.size());

    const auto keystream = headerKeystream();
    for (std::size_t i = 0; i < kMaskedLength; ++i)
        page[kMaskedStart + i] ^= keystream[i];

    // Unmasked fields that Access-made files have and readers ignore.
    put32(page, 0x98, 0x654);
    std::memcpy(page.data() + 0x9C, "4.0", 4);
    page[0xE00] = 0x01;
    page[0xE01] = 0x01;
    for (std::size_t at = 0xE02; at + 1 < kPageSize; at += 2) {
        page[at] = 0x00;
        page[at + 1] = 0x01;
    }
    return page;
}

}  // namespace jetwriter::jet4
