// SPDX-License-Identifier: GPL-3.0-or-later
// The pages the server embeds are the files of web/pages, whole and self-contained, and the
// refusal texts they use are the server's own (refusals.h), written in no page file again.
// What the pages do with them is checked in a browser (tests/web/browser).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "web/operator_page.h"
#include "web/refusals.h"
#include "web/singer_page.h"

namespace {

const std::filesystem::path PAGES = PAGES_DIR;

// A page file as the page holds it: without the licence line that starts it.
std::string page_file(const std::string& name) {
    std::ifstream in(PAGES / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    EXPECT_NE(all.substr(0, all.find('\n')).find("SPDX-License-Identifier"), std::string::npos)
        << name;
    return all.substr(all.find('\n') + 1);
}

// Pointers: the pages are set up when the program starts, maybe after this table.
struct Page {
    const char* name;
    const std::string_view* served;
};
const Page PAGES_SERVED[] = {{"singer", &SINGER_PAGE}, {"operator", &OPERATOR_PAGE}};

// Every constant of refusals.h, as the pages' table REFUSAL names it.
const std::pair<const char*, std::string_view> REFUSALS[] = {
    {"LIMIT", refusal::LIMIT},
    {"DUPLICATE", refusal::DUPLICATE},
    {"TOO_MANY_REQUESTS", refusal::TOO_MANY_REQUESTS},
    {"UNKNOWN_HOST", refusal::UNKNOWN_HOST},
    {"PIN_REQUIRED", refusal::PIN_REQUIRED},
    {"NO_PIN_SET", refusal::NO_PIN_SET},
    {"QUEUE_CHANGED", refusal::QUEUE_CHANGED},
    {"KEY_RANGE", refusal::KEY_RANGE},
    {"TEMPO_RANGE", refusal::TEMPO_RANGE},
    {"QUEUE_EMPTY", refusal::QUEUE_EMPTY},
    {"NOTHING_PLAYING", refusal::NOTHING_PLAYING},
    {"NO_SONG_TO_RESTART", refusal::NO_SONG_TO_RESTART},
    {"NO_VOCALS", refusal::NO_VOCALS},
    {"BUSY", refusal::BUSY},
    {"STILL_RUNNING", refusal::STILL_RUNNING},
    {"SONG_GONE_TEXT", refusal::SONG_GONE_TEXT},
    {"ALREADY_QUEUED_TEXT", refusal::ALREADY_QUEUED_TEXT},
    {"SONGS_WAITING_TEXT", refusal::SONGS_WAITING_TEXT},
};

}  // namespace

TEST(Pages, EachServedPageIsItsFilesInlined) {
    for (const auto& [name, served] : PAGES_SERVED) {
        SCOPED_TRACE(name);
        const std::string page(*served);
        // A standards-mode document from its first byte; nothing left for the browser to fetch.
        EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n"));
        EXPECT_TRUE(page.ends_with("</body>\n</html>\n"));
        EXPECT_EQ(page.find("<link"), std::string::npos);
        EXPECT_EQ(page.find("<script src"), std::string::npos);
        EXPECT_EQ(page.find("SPDX-License-Identifier"), std::string::npos);
        const std::string own = name;
        EXPECT_NE(page.find("<style>\n" + page_file("common.css") + "</style>\n<style>\n" +
                            page_file(own + ".css") + "</style>\n"),
                  std::string::npos);
        EXPECT_NE(page.find("<script>\n" + page_file(own + ".js") + "</script>\n</body>"),
                  std::string::npos);
        // The markup between head and script is the page file's own.
        const std::string html = page_file(own + ".html");
        const std::string body_start = "</head>\n<body>\n";
        const auto body = html.find(body_start);
        ASSERT_NE(body, std::string::npos);
        const std::string markup = html.substr(body, html.find("<script src") - body);
        EXPECT_NE(page.find(markup), std::string::npos);
    }
}

TEST(Pages, RefusalTableHoldsTheServersTexts) {
    for (const auto& [name, served] : PAGES_SERVED) {
        SCOPED_TRACE(name);
        const std::string page(*served);
        const auto table = page.find("const REFUSAL = Object.freeze({\n");
        ASSERT_NE(table, std::string::npos);
        const auto end = page.find("});\n", table);
        ASSERT_NE(end, std::string::npos);
        std::string expected = "const REFUSAL = Object.freeze({\n";
        for (const auto& [key, text] : REFUSALS) {
            expected += "    " + std::string(key) + ": \"" + std::string(text) + "\",\n";
        }
        EXPECT_EQ(page.substr(table, end - table), expected);
    }
}

// A refusal text typed into a page file again would drift from the server's; the files
// name it through REFUSAL instead. (Up to "%1": a text with a count is built around it.)
TEST(Pages, NoPageFileSpellsARefusalTextItself) {
    const std::vector<std::string> files = {"singer.html", "singer.js", "operator.html",
                                            "operator.js"};
    for (const auto& file : files) {
        const std::string text = page_file(file);
        for (const auto& [key, refusal] : REFUSALS) {
            const std::string words(refusal.substr(0, refusal.find("%1")));
            for (const char quote : {'\'', '"'}) {
                EXPECT_EQ(text.find(quote + words), std::string::npos) << file << ": " << key;
            }
        }
    }
}

// The page shows the refusals in its own language, English being one: its English words for
// the refusals that have words in refusals.h are those words ("%1" being "{count}").
TEST(Pages, EnglishCatalogueSaysTheRefusalsInTheServersWords) {
    std::ifstream in(PAGES / "lang" / "en.json", std::ios::binary);
    ASSERT_TRUE(in);
    const auto english = nlohmann::json::parse(in);
    std::string waiting(refusal::SONGS_WAITING_TEXT);
    waiting.replace(waiting.find("%1"), 2, "{count}");
    EXPECT_EQ(english.at("songGone"), refusal::SONG_GONE_TEXT);
    EXPECT_EQ(english.at("refusalDuplicate"), refusal::ALREADY_QUEUED_TEXT);
    EXPECT_EQ(english.at("refusalLimit").at("other"), waiting);
}

// Each page carries its English texts, the fallback for any other language.
TEST(Pages, EachPageCarriesTheEnglishCatalogue) {
    std::ifstream in(PAGES / "lang" / "en.json", std::ios::binary);
    const auto english = nlohmann::json::parse(in);
    for (const auto& [name, served] : PAGES_SERVED) {
        SCOPED_TRACE(name);
        const std::string page(*served);
        const std::string start = "const ENGLISH = ";
        const auto at = page.find(start);
        ASSERT_NE(at, std::string::npos);
        const auto end = page.find(";\n</script>", at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(nlohmann::json::parse(page.substr(at + start.size(), end - at - start.size())),
                  english);
    }
}
