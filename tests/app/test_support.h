// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <QString>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs.h"

/// A temporary folder removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lyrentis-app-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Answers the program's boxes without a person: records every box shown, answers
/// yes/no questions and the folder chooser from queues set by the test.
class FakeDialogs : public Dialogs {
public:
    struct Box {
        std::string kind;  // "information", "warning", "error", "question"
        QString title;
        QString text;
    };

    void information(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"information", title, text});
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"warning", title, text});
    }
    void error(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"error", title, text});
    }
    bool ask_yes_no(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"question", title, text});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString choose_folder(QWidget*) override {
        if (folder_choices.empty()) return {};
        QString choice = folder_choices.front();
        folder_choices.pop_front();
        return choice;
    }

    std::vector<Box> boxes;
    std::deque<bool> answers;
    std::deque<QString> folder_choices;
};
