// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' catalogues (web/pages/lang/TAG.json, one per language, the singer page's keys
// and the operator page's, which start with "op"), each held against English's:
//   - one catalogue for each language the menu lists (lang.js), and no other;
//   - every key of English and no other, a plural text where English has one;
//   - the same placeholders ("{count}"); a plural form may leave its number out where the
//     language says it in words ("une chanson", Arabic's "two songs"), but the forms
//     together name what English names, and none names another;
//   - a plural text has exactly the forms its language's rules need
//     (Intl.PluralRules(tag).resolvedOptions().pluralCategories);
//   - no empty text, and no text left in English (see SAME_AS_ENGLISH);
//   - every key a page asks for is English's, and every English key is asked for; the
//     singer page asks for no operator key, the operator page for its own and for the
//     refusals of an add, which both pages say in the same words.
//
//   node page_catalogues.test.mjs <web/pages>
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';

const pages = process.argv[2];
if (!pages) {
    console.error('usage: node page_catalogues.test.mjs <web/pages>');
    process.exit(2);
}

// Texts that are rightly the same as English's, by language and key. A text with no word
// of its own (a pattern of placeholders and punctuation, "{song} - {singer}") is never
// counted as left in English.
// "Tempo", "Pause", "Original" and "OK" are words of these languages too; German, French
// and Swedish also write a per cent sign after a space, as English's "Tempo {tempo} %" does.
const TEMPO = ['opTempo', 'opTempoUp', 'opTempoDown'];
const SAME_AS_ENGLISH = {
    // "version" is the French and the Swedish word too, and French writes its plural alike.
    fr: ['versions', ...TEMPO, 'opStageTempo', 'opPause', 'opOk'],
    sv: ['versions', ...TEMPO, 'opStageTempo', 'opOriginal', 'opOk'],
    de: [...TEMPO, 'opStageTempo', 'opPause', 'opOriginal', 'opOk'],
    es: ['opOriginal'],
    it: [...TEMPO, 'opOk'],
    'pt-BR': ['opOriginal', 'opOk'],
    nl: [...TEMPO, 'opOk'],
    pl: [...TEMPO, 'opOk'],
    tr: [...TEMPO],
    ja: ['opOk'],
    id: [...TEMPO, 'opOk'],
    vi: ['opOk'],
};

const read = file => readFileSync(path.join(pages, file), 'utf8');
const catalogue = tag => JSON.parse(read(`lang/${tag}.json`));
const placeholders = text => new Set([...text.matchAll(/\{(\w+)\}/g)].map(match => match[1]));
const words = text => text.replace(/\{\w+\}/g, '').replace(/[\s\p{P}\p{S}\p{N}]/gu, '');
const forms = value => (typeof value === 'string' ? [value] : Object.values(value));
const union = sets => new Set(sets.flatMap(set => [...set]));

const english = catalogue('en');
const menu = [...read('lang.js').matchAll(/^\s*\['([A-Za-z-]+)', '[^']+'\],$/gm)].map(m => m[1]);
const files = readdirSync(path.join(pages, 'lang')).filter(file => file.endsWith('.json'))
    .map(file => file.slice(0, -'.json'.length));
let failures = 0;

function check(what, body) {
    try {
        body();
        console.log(`ok - ${what}`);
    } catch (error) {
        ++failures;
        console.error(`not ok - ${what}\n${error.message}`);
    }
}

check('a catalogue for each language of the menu, and no other', () => {
    assert.equal(menu.length, 20);
    assert.deepEqual([...files].sort(), [...menu].sort());
});

for (const tag of menu) {
    check(`${tag}: every key, placeholder and plural form; no empty or English text`, () => {
        const own = catalogue(tag);
        const needed = new Intl.PluralRules(tag).resolvedOptions().pluralCategories;
        const problems = [];
        for (const key of Object.keys(own)) {
            if (!(key in english)) problems.push(`${key}: not a key of English`);
        }
        for (const [key, theirs] of Object.entries(english)) {
            const text = own[key];
            if (text === undefined) {
                problems.push(`${key}: missing`);
                continue;
            }
            const plural = typeof theirs !== 'string';
            if (plural !== (typeof text === 'object' && text !== null)) {
                problems.push(`${key}: ${plural ? 'a plural text' : 'one text'} in English`);
                continue;
            }
            if (plural) {
                const have = Object.keys(text).sort();
                if (have.join() !== [...needed].sort().join()) {
                    problems.push(`${key}: forms ${have} where ${tag} needs ${[...needed].sort()}`);
                }
            }
            const expected = union(forms(theirs).map(placeholders));
            const named = forms(text).map(placeholders);
            const all = union(named);
            if ([...all].sort().join() !== [...expected].sort().join()) {
                problems.push(`${key}: placeholders ${[...all]} where English has ${[...expected]}`);
            }
            for (const form of forms(text)) {
                if (typeof form !== 'string' || form.trim() === '') problems.push(`${key}: empty`);
            }
            const same = forms(text).some(form => forms(theirs).includes(form) && words(form) !== '');
            if (tag !== 'en' && same && !(SAME_AS_ENGLISH[tag] || []).includes(key)) {
                problems.push(`${key}: left in English`);
            }
        }
        assert.deepEqual(problems, []);
    });
}

check('the allow-list of texts the same as English names only such texts', () => {
    for (const [tag, keys] of Object.entries(SAME_AS_ENGLISH)) {
        const own = catalogue(tag);
        for (const key of keys) {
            assert.ok(forms(own[key]).some(form => forms(english[key]).includes(form)),
                      `${tag}.${key} differs from English: take it off the list`);
        }
    }
});

// The keys a page's files ask for: by text(), textNodes(), paragraph(), say(), sayAtLogin()
// or a data- attribute; and every quoted word, since a key may be chosen in code ('opPause').
function keysOf(page) {
    const code = read(`${page}.html`) + read(`${page}.js`);
    const asked = new Set([
        ...[...code.matchAll(/\b(?:text|textNodes|paragraph|say|sayAtLogin)\('(\w+)'/g)].map(m => m[1]),
        ...[...code.matchAll(/data-(?:text|placeholder|label)="(\w+)"/g)].map(m => m[1]),
    ]);
    const quoted = new Set([...code.matchAll(/'(\w+)'/g)].map(m => m[1]));
    return { asked, quoted };
}

check('the pages ask for English\'s keys, and for each of them', () => {
    const singer = keysOf('singer');
    const operator = keysOf('operator');
    for (const [name, page] of [['singer', singer], ['operator', operator]]) {
        assert.deepEqual([...page.asked].filter(key => !(key in english)), [],
                         `asked by the ${name} page, not in English`);
    }
    const named = key => [singer, operator].some(page => page.asked.has(key) || page.quoted.has(key));
    assert.deepEqual(Object.keys(english).filter(key => !named(key)), [], 'in English, never asked for');
    // The refusals of an add, in the words both pages share (web/refusals.h).
    const shared = ['songGone', 'refusalDuplicate', 'refusalLimit', 'language'];
    assert.deepEqual([...singer.asked, ...singer.quoted].filter(key => /^op[A-Z]/.test(key) && key in english),
                     [], 'operator keys asked by the singer page');
    assert.deepEqual([...operator.asked].filter(key => !/^op[A-Z]/.test(key) && !shared.includes(key)),
                     [], 'singer keys asked by the operator page');
});

process.exit(failures ? 1 : 0);
