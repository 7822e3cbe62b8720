// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui_style.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ui {

// Builds the plain widgets that windows are put together from, keeping the accessible name of
// labels and buttons equal to their text. Each widget is made without a parent, so the caller must
// hand it to a layout or parent that will delete it. Later text changes belong in set_text(),
// since a bare setText() would leave the old accessible name behind.
QFont arial(int point_size, bool bold, bool italic) {
    QFont font("Arial", point_size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel* label(const QString& text, const QFont& font, const QString& color) {
    auto* label = new QLabel(text);
    // File names and typed addresses are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    if (!color.isEmpty()) label->setStyleSheet("color: " + color + ";");
    label->setAccessibleName(text);
    return label;
}

QPushButton* button(const QString& text) {
    auto* button = new QPushButton(text);
    button->setAccessibleName(text);
    return button;
}

void set_text(QAbstractButton* button, const QString& text) {
    button->setText(text);
    button->setAccessibleName(text);
}

void set_text(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text);
}

std::vector<QPushButton*> button_row(
    QBoxLayout* layout, QObject* context,
    std::initializer_list<std::pair<QString, std::function<void()>>> buttons) {
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    std::vector<QPushButton*> made;
    for (const auto& [text, action] : buttons) {
        auto* pushed = button(text);
        row->addWidget(pushed);
        // The connection keeps its own copy of the action, so the caller's list may end with this
        // call.
        QObject::connect(pushed, &QPushButton::clicked, context, action);
        made.push_back(pushed);
    }
    // Takes up the spare width, so the buttons stay packed at the left.
    row->addStretch(1);
    layout->addLayout(row);
    return made;
}

QWidget* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QListWidget* list_box(int rows, const QString& accessible_name) {
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setAccessibleName(accessible_name);
    const int row_height = list->fontMetrics().height() + 2;
    // A minimum, fixed from the font as it is now: 5 rows at font height 16 with a 1 px frame give
    // 5 * 18 + 2 = 92.
    list->setMinimumHeight(rows * row_height + 2 * list->frameWidth());
    return list;
}

}  // namespace ui
