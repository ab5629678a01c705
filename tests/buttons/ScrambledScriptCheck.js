// Runs each scrambled script of a folder (written by ScramblerNodeCases) in a fresh JavaScript
// context whose document.write only records what it is given, with the engine's own unescape
// and eval, and checks that it writes exactly the markup wrapped in the span, every byte as the
// character with that code (U+0000..U+00FF).
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const SpanOpen = '<span oncontextmenu="return false;" ondragstart="return false";>';
const SpanClose = '</span>';
const ScriptStart = '<script language=javascript>';
const ScriptEnd =
    '</script><noscript>This order button requires a JavaScript-enabled browser.</noscript>';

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
    const expected = SpanOpen + markup + SpanClose;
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
