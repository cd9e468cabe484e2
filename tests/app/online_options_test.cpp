// The address of the tables online as a player types it, and the online choices in the settings
// text: written only once chosen, so that a player who never turns them on keeps every byte.
#include <gtest/gtest.h>

#include "app/player_options.h"
#include "app/server_address.h"

namespace mv::test {
namespace {

TEST(ServerAddress, TakesOnlyPlainHttpAddresses) {
  const struct {
    const char* typed;
    const char* taken;  // null: refused
  } cases[] = {
      {"https://example.org/", "https://example.org/"},
      {"  HTTPS://Example.org  ", "https://Example.org/"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
      {"https://example.org/games", "https://example.org/games/"},
      {"http://[::1]:8080/", "http://[::1]:8080/"},
      {"ftp://example.org/", nullptr},
      {"file:///etc/passwd", nullptr},
      {"example.org", nullptr},
      {"https://", nullptr},
      {"https:///path", nullptr},
      {"https://user:secret@example.org/", nullptr},
      {"https://example.org/?q=1", nullptr},
      {"https://example.org/#top", nullptr},
      {"https://exa mple.org/", nullptr},
      {"https://example.org/\n", nullptr},
      {"https://ex_ample.org/", nullptr},
      {"https://example.org\\@evil/", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const auto taken = ServerAddress(c.typed);
    if (c.taken)
      EXPECT_EQ(taken, std::optional<std::string>(c.taken)) << c.typed;
    else
      EXPECT_FALSE(taken) << c.typed;
  }
  EXPECT_FALSE(ServerAddress("https://" + std::string(kMaxServerAddress, 'a') + ".org/"));
}

TEST(OnlineOptions, NothingChosenLeavesEveryByte) {
  const std::string text = "[SCORE]\r\nSE=1\r\nHISCORE=00000120\r\n[OPTIONS]\r\nHELP=0\r\n";
  ProfileFile file(text);
  const PlayerOptions options = ReadOptions(file);
  EXPECT_FALSE(OnlineOn(options));
  WriteOptions(file, options);
  EXPECT_EQ(file.Text(), text);
}

TEST(OnlineOptions, WhatWasChosenIsKeptAndReadBack) {
  ProfileFile file("[OPTIONS]\r\nHELP=0\r\n");
  PlayerOptions options = ReadOptions(file);
  options.online = true;
  options.server = "https://example.org/";
  options.name = "Ada";
  WriteOptions(file, options);
  EXPECT_EQ(file.Text(),
            "[OPTIONS]\r\nHELP=0\r\nONLINE=1\r\nSERVER=https://example.org/\r\nNAME=Ada\r\n");
  const PlayerOptions read = ReadOptions(file);
  EXPECT_TRUE(OnlineOn(read));
  EXPECT_EQ(read.name, "Ada");

  // An address edited by hand into something unsafe is no address; a name over two lines is
  // never written.
  ProfileFile edited("[OPTIONS]\r\nONLINE=1\r\nSERVER=https://u:p@example.org/\r\n");
  EXPECT_FALSE(OnlineOn(ReadOptions(edited)));
  options.name = "Ada\r\n[SCORE]";
  ProfileFile kept("[OPTIONS]\r\nNAME=Ada\r\n");
  WriteOptions(kept, options);
  EXPECT_EQ(ReadOptions(kept).name, "Ada");
}

}  // namespace
}  // namespace mv::test
