// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

/// The texts under `root` (itself included) that a person cannot read whole because their
/// widget has less room than the text needs, by the widget's font metrics; one line per
/// text, "kind: text (needs N px, has M px)". Looks at visible widgets only: labels that do
/// not wrap (rich text by its ideal width), buttons and check boxes (the width they ask
/// for), group box titles, tab bar tabs and the items of combo boxes (against the box's
/// text field). Lay the window out first (show it, let the events run).
inline QStringList cut_off_texts(QWidget* root) {
    QStringList misfits;
    auto report = [&misfits](const char* kind, const QString& text, int needs, int has) {
        if (needs > has) {
            misfits
                << QString("%1: %2 (needs %3 px, has %4 px)").arg(kind, text).arg(needs).arg(has);
        }
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible()) continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap() || label->text().isEmpty()) continue;
            int needs = 0;
            const bool rich =
                label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (rich) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(label->text());
                needs = static_cast<int>(document.idealWidth());
            } else {
                for (const QString& line : label->text().split('\n'))
                    needs = std::max(needs, metrics.horizontalAdvance(line));
            }
            const int indent = label->indent() > 0 ? label->indent() : 0;
            const int has = label->contentsRect().width() - 2 * label->margin() - indent;
            report("label", label->text(), needs, has);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty()) continue;
            // Its size hint is the text's width with the style's margins, the box or the icon.
            report("button", button->text(), button->sizeHint().width(), button->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty()) continue;
            // The style places the title at its whole width, with the same margin either side.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            const int text = metrics.horizontalAdvance(QString(group->title()).remove('&'));
            report("group box", group->title(), 2 * std::max(0, title.x()) + text, group->width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                report("tab", tabs->tabText(i),
                       metrics.horizontalAdvance(QString(tabs->tabText(i)).remove('&')) + space,
                       tabs->tabRect(i).width());
            }
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            if (box->isEditable()) continue;
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = false;
            option.frame = box->hasFrame();
            const int has = box->style()
                                ->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, box)
                                .width();
            for (int i = 0; i < box->count(); ++i) {
                const QString text = box->itemText(i);
                const int icon = box->itemIcon(i).isNull() ? 0 : box->iconSize().width() + 4;
                report("list item", text, metrics.horizontalAdvance(text) + icon, has);
            }
        }
    }
    return misfits;
}
