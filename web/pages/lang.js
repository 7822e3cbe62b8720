// SPDX-License-Identifier: GPL-3.0-or-later
// A page's texts in the reader's language. Each language has a catalogue, lang/TAG.json,
// served at /lang/TAG.json: its texts by key. A text may name values in braces, "{count}",
// the same names in every language; a text with a number that changes its words is an
// object keyed by the language's plural categories (Intl.PluralRules: "one", "few",
// "many", "other"...), chosen by the first number among its values. ENGLISH (lang/en.json,
// inlined into the page) gives any text a catalogue lacks.
//
// In the markup, an element names its texts by key: data-text (its text), data-placeholder
// and data-label (its aria-label). Numbers are written by the language's rules
// (Intl.NumberFormat); names and song titles are set apart (<bdi>) so that each keeps its
// own direction inside a text of the other.

// Each language: its tag (BCP 47) and its name in itself, as the menu lists them.
const LANGUAGES = [
    ['en', 'English'],
    ['de', 'Deutsch'],
    ['es', 'Español'],
    ['fr', 'Français'],
    ['it', 'Italiano'],
    ['pt-BR', 'Português (Brasil)'],
    ['nl', 'Nederlands'],
    ['pl', 'Polski'],
    ['sv', 'Svenska'],
    ['tr', 'Türkçe'],
    ['ru', 'Русский'],
    ['uk', 'Українська'],
    ['ja', '日本語'],
    ['ko', '한국어'],
    ['zh-Hans', '简体中文'],
    ['zh-Hant', '繁體中文'],
    ['id', 'Bahasa Indonesia'],
    ['vi', 'Tiếng Việt'],
    ['fil', 'Filipino'],
    ['ar', 'العربية'],
];
const RIGHT_TO_LEFT = new Set(['ar']);
const LANGUAGE_KEY = 'language';  // where this phone keeps the language chosen from the menu
const CATALOGUE_WAIT_MS = 1500;   // the page is shown, in English, if its language is slower

// Browser tags that name one of ours by another name: Chinese by region, Tagalog, any
// Portuguese (ours is Brazil's).
const CHINESE_REGIONS = {cn: 'zh-Hans', sg: 'zh-Hans', my: 'zh-Hans',
                         tw: 'zh-Hant', hk: 'zh-Hant', mo: 'zh-Hant'};

// Our language for one browser tag ("fr-CA", "zh-TW"), or null when we have none.
function ourLanguage(tag) {
    const parts = String(tag).toLowerCase().split(/[-_]/);
    const exact = LANGUAGES.find(([ours]) => ours.toLowerCase() === parts.join('-'));
    if (exact) return exact[0];
    const [primary, ...rest] = parts;
    if (primary === 'zh') {
        if (rest.includes('hant')) return 'zh-Hant';
        if (rest.includes('hans')) return 'zh-Hans';
        for (const part of rest) {
            if (CHINESE_REGIONS[part]) return CHINESE_REGIONS[part];
        }
        return 'zh-Hans';
    }
    if (primary === 'pt') return 'pt-BR';
    if (primary === 'tl') return 'fil';
    const same = LANGUAGES.find(([ours]) => ours === primary);
    return same ? same[0] : null;
}

// The first of the browser's languages that we have, else English.
function browserLanguage(tags) {
    for (const tag of tags || []) {
        const ours = ourLanguage(tag);
        if (ours) return ours;
    }
    return 'en';
}

const pageText = {
    language: 'en',
    catalogue: ENGLISH,
    loaded: new Map([['en', ENGLISH]]),  // catalogues fetched, by tag
    requests: 0,                         // numbers the catalogue requests: the last one wins
    listeners: [],                       // called after each change of language
};

// A number as the language writes it.
function formatNumber(value, options) {
    return new Intl.NumberFormat(pageText.language, options).format(value);
}

// A key change, "+2" or "−6" (the minus sign, not a hyphen); the original is "0".
function formatSigned(value) {
    return formatNumber(value, {signDisplay: 'exceptZero'}).replace('-', '\u2212');
}

// The text of a key for the given values, its plural form chosen by its first number.
function _template(key, values) {
    const own = pageText.catalogue[key];
    const entry = own !== undefined ? own : ENGLISH[key];
    if (entry === undefined || entry === null) return key;
    if (typeof entry === 'string') return entry;
    const count = Object.values(values).find(value => typeof value === 'number');
    const forms = own === entry ? pageText.language : 'en';
    const category = new Intl.PluralRules(forms).select(count === undefined ? 0 : count);
    return entry[category] !== undefined ? entry[category] : entry.other;
}

// Splits a text at its "{name}" places: strings, and the value of each place in turn.
function _pieces(key, values) {
    return _template(key, values).split(/\{(\w+)\}/).map((piece, i) => {
        if (i % 2 === 0) return piece;
        const value = values[piece];
        if (value === undefined) return '{' + piece + '}';
        return typeof value === 'number' ? isolate(formatNumber(value)) : value;
    });
}

// The text of a key as a string, for an alert or an attribute.
function text(key, values = {}) {
    return _pieces(key, values).map(piece => piece instanceof Node ? piece.textContent : piece)
        .join('');
}

// The text of a key as nodes, the values that are nodes (isolate()) put in their places.
function textNodes(key, values = {}) {
    return _pieces(key, values).map(piece => piece instanceof Node ? piece
                                                                   : document.createTextNode(piece));
}

// A name, a title or a number in a text: its own direction whatever the text's.
function isolate(value) {
    const bdi = document.createElement('bdi');
    bdi.textContent = String(value);
    return bdi;
}

// Writes the language's texts into the markup's elements that name a key.
function applyTexts(root = document) {
    for (const element of root.querySelectorAll('[data-text]')) {
        element.textContent = text(element.dataset.text);
    }
    for (const element of root.querySelectorAll('[data-placeholder]')) {
        element.placeholder = text(element.dataset.placeholder);
    }
    for (const element of root.querySelectorAll('[data-label]')) {
        element.setAttribute('aria-label', text(element.dataset.label));
    }
}

// Shows the page in a language: its catalogue (fetched once), the document's lang and dir,
// the markup's texts, then the listeners redraw what they made. A catalogue that cannot be
// fetched leaves the page as it was.
async function setLanguage(tag) {
    const request = ++pageText.requests;
    let catalogue = pageText.loaded.get(tag);
    if (!catalogue) {
        try {
            const response = await fetch('/lang/' + tag + '.json');
            if (!response.ok) return;
            catalogue = await response.json();
        } catch (error) {
            return;
        }
        pageText.loaded.set(tag, catalogue);
    }
    if (request !== pageText.requests) return;  // another language was asked for since
    pageText.language = tag;
    pageText.catalogue = catalogue;
    document.documentElement.lang = tag;
    document.documentElement.dir = RIGHT_TO_LEFT.has(tag) ? 'rtl' : 'ltr';
    applyTexts();
    for (const listener of pageText.listeners) listener();
}

// Calls listener after each change of language, to draw again what it made with text().
function onLanguageChange(listener) {
    pageText.listeners.push(listener);
}

// The language menu (a <select>): every language in its own name. The one chosen is kept
// on this phone and shown at once; without a choice kept, the browser's languages decide.
function startLanguages(menu) {
    for (const [tag, name] of LANGUAGES) {
        const option = document.createElement('option');
        option.value = tag;
        option.lang = tag;
        option.dir = RIGHT_TO_LEFT.has(tag) ? 'rtl' : 'ltr';
        option.textContent = name;
        menu.appendChild(option);
    }
    let kept = null;
    try {
        kept = localStorage.getItem(LANGUAGE_KEY);
    } catch (error) {}
    const known = LANGUAGES.some(([tag]) => tag === kept);
    const first = known ? kept : browserLanguage(navigator.languages || [navigator.language]);
    // The menu names the language shown, also when a catalogue could not be fetched.
    const show = tag => {
        menu.value = tag;
        return setLanguage(tag).then(() => { menu.value = pageText.language; });
    };
    menu.addEventListener('change', () => {
        try {
            localStorage.setItem(LANGUAGE_KEY, menu.value);
        } catch (error) {}
        show(menu.value);
    });
    // Until the first catalogue arrives the page stays hidden (html.lang-loading), so that
    // a phone in another language never sees it flash in English, or left to right; a
    // catalogue slow to come shows the page in English after CATALOGUE_WAIT_MS.
    const root = document.documentElement;
    if (first !== 'en') root.classList.add('lang-loading');
    const reveal = () => root.classList.remove('lang-loading');
    setTimeout(reveal, CATALOGUE_WAIT_MS);
    show(first).then(reveal);
}
