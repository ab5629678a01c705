// Runs each scrambled script of a folder (written by ScramblerNodeCases) in a fresh JavaScript
// context whose document.write only records what it is given, with the engine's own unescape
// and eval, and checks that it writes exactly the markup wrapped in the span, every byte as the
// character with that code (U+0000..U+00FF), except the Windows-1252 letters of 0x80..0x9F,
// which must come as numeric character references for the page's parser to turn into letters.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const SpanOpen = '<span oncontextmenu="return false;" ondragstart="return false";>';
const SpanClose = '</span>';
const ScriptStart = '<script language=javascript>';
const ScriptEnd =
    '</script><noscript>This order button requires a JavaScript-enabled browser.</noscript>';

// The Unicode letters of Windows-1252's bytes 0x80..0x9F; the five bytes without one are absent.
const Windows1252Letters = {
    0x80: 0x20AC, 0x82: 0x201A, 0x83: 0x0192, 0x84: 0x201E, 0x85: 0x2026, 0x86: 0x2020,
    0x87: 0x2021, 0x88: 0x02C6, 0x89: 0x2030, 0x8A: 0x0160, 0x8B: 0x2039, 0x8C: 0x0152,
    0x8E: 0x017D, 0x91: 0x2018, 0x92: 0x2019, 0x93: 0x201C, 0x94: 0x201D, 0x95: 0x2022,
    0x96: 0x2013, 0x97: 0x2014, 0x98: 0x02DC, 0x99: 0x2122, 0x9A: 0x0161, 0x9B: 0x203A,
    0x9C: 0x0153, 0x9E: 0x017E, 0x9F: 0x0178,
};
const withReferences = (markup) => [...markup].map((ch) => {
    const letter = Windows1252Letters[ch.charCodeAt(0)];
    return letter === undefined ? ch : `&#${letter};`;
}).join('');

const folder = process.argv[2];
if (!folder) {
    console.error('usage: node ScrambledScriptCheck.js <folder>');
    process.exit(2);
}
const stems = fs.readdirSync(folder)
    .filter((name) => name.endsWith('.markup'))
    .map((name) => name.slice(0, -'.markup'.length))
    .sort();
if (stems.length === 0) {
    console.error(`no cases in ${folder}`);
    process.exit(1);
}

let failures = 0;
for (const stem of stems) {
    const markup = fs.readFileSync(path.join(folder, stem + '.markup')).toString('latin1');
    const output = fs.readFileSync(path.join(folder, stem + '.script')).toString('latin1');
    const fail = (why) => {
        console.error(`${stem}: ${why}`);
        ++failures;
    };
    if (!output.startsWith(ScriptStart) || !output.endsWith(ScriptEnd)) {
        fail('not a script element followed by the noscript notice');
        continue;
    }
    const code = output.slice(ScriptStart.length, output.length - ScriptEnd.length);
    const written = [];
    const context = vm.createContext({ document: { write: (text) => written.push(String(text)) } });
    try {
        vm.runInContext(code, context, { timeout: 10000 });
    } catch (error) {
        fail(`script threw ${error}`);
        continue;
    }
    const expected = SpanOpen + withReferences(markup) + SpanClose;
    if (written.length !== 1) {
        fail(`document.write called ${written.length} times`);
    } else if (written[0] !== expected) {
        const at = [...expected].findIndex((ch, i) => written[0][i] !== ch);
        fail(`wrote ${written[0].length} characters, expected ${expected.length}; ` +
             `first difference at ${at}`);
    } else {
        console.log(`${stem}: ${markup.length} bytes decoded exactly`);
    }
}
if (failures > 0) {
    console.error(`${failures} of ${stems.length} cases failed`);
    process.exit(1);
}
console.log(`all ${stems.length} cases decoded exactly`);
