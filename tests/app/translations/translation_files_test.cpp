// SPDX-License-Identifier: GPL-3.0-or-later
// The window's translations: every language's .ts file in app/translations holds every
// text of app/ as lupdate finds it now, each one translated whole. Translators fill the
// files; until they have, a language's test lists what is left to do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <map>
#include <string>

#include "app/ui_language.h"
#include "temp_dir.h"
#include "ts_check.h"

namespace {

/// Texts that may read as in English: the same word in many languages, a unit, the
/// program's name. A text is added here only when it is right untranslated in every
/// language.
const QStringList SAME_IN_EVERY_LANGUAGE = {"OK",           "%",         "ms",
                                            "Lyrentis v%1", "Multiplex", "%1 (%2 × %3)"};

/// Words that a language takes as they are in English: "Tempo" and "Port" in German, "Error"
/// in Spanish. Each was chosen by the language's translator.
const std::map<QString, QStringList> SAME_IN_LANGUAGE = {
    {"de",
     {"Song:", "Pause (P)", "Port:", "Port", "Multiplex: %1", "Original", "Tempo %1 %",
      "Tempo:", "Tempo"}},
    {"es", {"Error", "&No"}},
    {"fr", {"Pause (P)", "Tempo"}},
    {"it", {"&No", "Multiplex: %1", "Tempo:", "Tempo"}},
    {"nl", {"Help", "Multiplex: %1", "Tempo:", "Tempo"}},
    {"pl", {"Port:", "Port", "Tempo %1 %", "Tempo:", "Tempo"}},
    {"sv", {"Port:", "Port", "Artist: %1", "Multiplex: %1", "Tempo %1 %", "Tempo:", "Tempo"}},
    {"tr", {"Tempo:", "Tempo"}},
    {"id", {"Port:", "Port", "Tempo:", "Tempo"}},
};

/// The .ts file lupdate makes for `language` from the sources under `folder` (a folder or
/// a file), with the options of the update_translations target; plural forms only for
/// English.
TsFile current_texts(const QString& folder, const QString& language, const TempDir& dir) {
    const QString output = QString::fromStdString(
        (dir.path() / ("current_" + language.toStdString() + ".ts")).string());
    QStringList arguments = {
        "-silent", "-locations",       "none",   "-no-obsolete", "-source-language",
        "en",      "-target-language", language, "-I",           PROJECT_SOURCE_DIR};
    if (language == UiLanguage::ENGLISH) arguments << "-pluralonly";
    arguments << folder << "-ts" << output;
    QProcess lupdate;
    lupdate.start(LUPDATE, arguments);
    if (!lupdate.waitForFinished(120'000) || lupdate.exitCode() != 0) {
        TsFile failed;
        failed.error = "lupdate failed: " + QString::fromUtf8(lupdate.readAllStandardError());
        return failed;
    }
    return read_ts(output);
}

std::vector<std::string> lines(const QStringList& texts) {
    std::vector<std::string> result;
    for (const QString& text : texts) result.push_back(text.toStdString());
    return result;
}

QString fixture(const char* name) {
    return QString(FIXTURE_DIR) + "/" + name;
}

}  // namespace

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, HoldsEveryTextOfTheWindowsTranslated) {
    const QString language = GetParam();
    TempDir dir;
    const TsFile current = current_texts(QString(PROJECT_SOURCE_DIR) + "/app", language, dir);
    ASSERT_TRUE(current.error.isEmpty()) << current.error.toStdString();
    // English has the plural texts alone, which may be none.
    if (language != UiLanguage::ENGLISH) {
        ASSERT_FALSE(current.messages.empty()) << "lupdate found no text at all";
    }
    const TsFile file =
        read_ts(QString(PROJECT_SOURCE_DIR) + "/app/translations/lyrentis_" + language + ".ts");
    QStringList same_allowed = SAME_IN_EVERY_LANGUAGE;
    if (const auto found = SAME_IN_LANGUAGE.find(language); found != SAME_IN_LANGUAGE.end())
        same_allowed += found->second;
    const QStringList gaps = translation_gaps(current, file, language, same_allowed);
    EXPECT_TRUE(gaps.isEmpty()) << gaps.size() << " gaps in lyrentis_" << language.toStdString()
                                << ".ts:\n"
                                << gaps.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn([] {
                             std::vector<const char*> tags;
                             for (const auto& language : UiLanguage::LANGUAGES)
                                 tags.push_back(language.tag);
                             return tags;
                         }()),
                         [](const auto& info) { return std::string(info.param); });

// The check itself, over a source file of its own and a German file with one gap of each
// kind, and the same file mended.
TEST(TranslationCheck, FindsEveryKindOfGap) {
    TempDir dir;
    const TsFile current = current_texts(fixture("sources.cpp"), "de", dir);
    ASSERT_TRUE(current.error.isEmpty()) << current.error.toStdString();
    const QStringList gaps =
        translation_gaps(current, read_ts(fixture("gaps_de.ts")), "de", {"OK"});
    EXPECT_THAT(
        gaps.join('\n').toStdString(),
        ::testing::StrEq("missing: Fixture / \"Missing text\"\n"
                         "unfinished: Fixture / \"Unfinished text\"\n"
                         "empty: Fixture / \"Empty text\"\n"
                         "placeholders %2 instead of %1 %2: Fixture / \"%1 of %2\"\n"
                         "placeholders none instead of %n: Fixture / \"%n song(s)\"\n"
                         "1 plural forms, not 2: Fixture / \"%n singer(s)\"\n"
                         "left in English: Fixture / \"Queue\"\n"
                         "left in English: Fixture / \"Start\" (verb: starts the song)\n"
                         "vanished: Fixture / \"A text the sources lost\"\n"
                         "obsolete: Fixture / \"An older text\"\n"
                         "no longer in the sources: Fixture / \"A text still marked done\""));
}

TEST(TranslationCheck, PassesAFileWithEveryTextTranslated) {
    TempDir dir;
    const TsFile current = current_texts(fixture("sources.cpp"), "de", dir);
    ASSERT_TRUE(current.error.isEmpty()) << current.error.toStdString();
    EXPECT_THAT(lines(translation_gaps(current, read_ts(fixture("complete_de.ts")), "de", {"OK"})),
                ::testing::IsEmpty());
    // A file for another language, or none at all, is no pass.
    EXPECT_THAT(lines(translation_gaps(current, read_ts(fixture("complete_de.ts")), "fr", {"OK"})),
                ::testing::ElementsAre("the file's language is \"de\", not \"fr\""));
    EXPECT_THAT(lines(translation_gaps(current, read_ts(fixture("none.ts")), "de", {"OK"})),
                ::testing::ElementsAre(::testing::HasSubstr("cannot open")));
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
