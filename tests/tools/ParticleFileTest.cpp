/*
 * Builds small particle files in memory and reads them back with pugixml to check structure, order
 * and escaping. Both tests flatten the parsed dictionary into entries and compare these with what
 * was put in. No file is written.
 */
#include "ParticleFile.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

using assetgen::ParticleFile;

struct Entry {
  std::string key;
  std::string type;
  std::string value;
};

// The dictionary as a plist reader sees it: key, then the element holding its value.
std::vector<Entry> entriesOf(const pugi::xml_document& doc) {
  std::vector<Entry> entries;
  for (pugi::xml_node key = doc.child("plist").child("dict").child("key"); key; key = key.next_sibling("key")) {
    // Without a name argument, next_sibling returns the node right after the key, whatever its
    // element is called.
    const pugi::xml_node value = key.next_sibling();
    entries.push_back({key.text().get(), value.name(), value.text().get()});
  }
  return entries;
}

TEST(ParticleFileTest, WritesAPlistDictionaryInTheOrderOfItsKeys) {
  const std::string xml =
      ParticleFile().integer("maxParticles", 40).real("speed", 2.5).text("textureFileName", "spark.png").xml();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_doctype | pugi::parse_declaration)) << xml;
  EXPECT_STREQ(doc.child("plist").attribute("version").value(), "1.0");
  // The document type is checked in the raw text, since the entries carry no trace of it.
  EXPECT_NE(xml.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""), std::string::npos) << xml;
  const std::vector<Entry> entries = entriesOf(doc);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "maxParticles");
  EXPECT_EQ(entries[0].type, "integer");
  EXPECT_EQ(entries[0].value, "40");
  EXPECT_EQ(entries[1].type, "real");
  // Reals are written with four decimals, so 2.5 becomes 2.5000.
  EXPECT_EQ(entries[1].value, "2.5000");
  EXPECT_EQ(entries[2].type, "string");
  EXPECT_EQ(entries[2].value, "spark.png");
}

TEST(ParticleFileTest, MarkupInKeysAndTextsReadsBackUnchanged) {
  // Holds the markup characters and both kinds of quote, plus one letter that takes two bytes in
  // UTF-8.
  const std::string awkward = "a<b & c>d \"quoted\" 'single' \xc3\xa9";
  const std::string xml = ParticleFile().text(awkward, awkward).xml();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
  const std::vector<Entry> entries = entriesOf(doc);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, awkward);
  EXPECT_EQ(entries[0].value, awkward);
}

}  // namespace
