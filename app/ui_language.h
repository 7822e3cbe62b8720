// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTranslator;

/// The windows' language: owns the translators installed in the application, ours
/// (lyrentis_<tag>.qm, embedded under :/i18n) and Qt's own (qtbase_<tag>.qm, the standard
/// buttons' texts), and the layout direction (right to left for Arabic). Changing the
/// language removes the old translators and installs the new ones; Qt then sends
/// LanguageChange to the application and every widget. Main thread only; at most one
/// lives at a time, and it takes its translators out again when it goes.
class UiLanguage {
  public:
    /// A language the windows speak: its tag as the "language" setting and the file names
    /// write it, and its name in itself, as the Settings dialog lists it.
    struct Language {
        const char* tag;
        const char* own_name;
    };
    /// Every language, in the order the Settings dialog lists them; English is the texts'
    /// own, and what Automatic falls back to.
    static constexpr std::array<Language, 20> LANGUAGES = {{
        {"de", "Deutsch"},     {"en", "English"},          {"es", "Español"},
        {"fr", "Français"},    {"it", "Italiano"},         {"pt_BR", "Português (Brasil)"},
        {"nl", "Nederlands"},  {"pl", "Polski"},           {"sv", "Svenska"},
        {"tr", "Türkçe"},      {"ru", "Русский"},          {"uk", "Українська"},
        {"ja", "日本語"},      {"ko", "한국어"},           {"zh_CN", "简体中文"},
        {"zh_TW", "繁體中文"}, {"id", "Bahasa Indonesia"}, {"vi", "Tiếng Việt"},
        {"fil", "Filipino"},   {"ar", "العربية"},
    }};
    static constexpr const char* ENGLISH = "en";

    /// Where the translation files are.
    struct Places {
        QString ours = QStringLiteral(":/i18n");  ///< lyrentis_<tag>.qm
        /// qtbase_<tag>.qm; empty: Qt's own translations folder (QLibraryInfo). A file
        /// missing there is no failure: those buttons speak English, or our own texts for
        /// them.
        QString qt = {};
    };
    /// The system's languages, best first, as QLocale::uiLanguages() gives them.
    using SystemLanguages = std::function<QStringList()>;

    /// Installs nothing until apply(). Without `system_languages`, the system locale's.
    explicit UiLanguage(Places places, SystemLanguages system_languages = {});
    UiLanguage() : UiLanguage(Places{}) {}
    /// Takes its translators out of the application.
    ~UiLanguage();
    UiLanguage(const UiLanguage&) = delete;
    UiLanguage& operator=(const UiLanguage&) = delete;

    /// Speaks the language the setting names: a tag of LANGUAGES, or Automatic (empty, or
    /// a tag this version does not know) for the best match of the system's languages.
    /// Nothing happens when that is the language spoken already.
    void apply(const std::string& setting);
    /// The tag of the language spoken; empty before the first apply().
    const QString& tag() const { return tag_; }

    /// Whether `tag` is one of LANGUAGES.
    static bool known(std::string_view tag);
    /// The first of `ui_languages` ("de-DE", "zh-Hant-TW", "pt") that one of LANGUAGES
    /// speaks, else English. Chinese goes by its script (traditional for Taiwan, Hong Kong
    /// and Macao), Portuguese to Brazil's, Tagalog to Filipino.
    static QString best_match(const QStringList& ui_languages);

  private:
    void _install(const QString& tag);
    void _remove_all();

    Places places_;
    SystemLanguages system_languages_;
    QString tag_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};
