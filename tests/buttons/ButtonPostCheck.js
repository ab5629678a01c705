// Serves the pages ButtonPostPages wrote to headless Chromium, in the encoding of their case
// (<case>.charset, Windows-1252 without it), and records
// what the browser posts when each page submits its button. Checks, for every case:
//   - the plain and the scrambled button post exactly the same bytes;
//   - each expected field is posted once, with exactly the bytes typed;
//   - the post goes to the form's own address;
//   - the post lands in the window the form names as its target (<case>.window; the page adds
//     its own name to it), or in the page's own frame when the form names none.
// usage: node ButtonPostCheck.js <chromium> <folder>
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const [chromium, folder] = process.argv.slice(2);
if (!chromium || !folder) {
    console.error('usage: node ButtonPostCheck.js <chromium> <folder>');
    process.exit(2);
}
const cases = fs.readdirSync(folder)
    .filter((name) => name.endsWith('.expect'))
    .map((name) => name.slice(0, -'.expect'.length))
    .sort();
if (cases.length === 0) {
    console.error(`no cases in ${folder}`);
    process.exit(1);
}
const pages = cases.flatMap((name) => [`${name}-plain`, `${name}-scrambled`]);

// The index holds every page in a frame of its own, so one browser run posts them all. A form
// with a target opens a window of that name, which popup blocking must not stop.
const index = '<!DOCTYPE html><html><body>' +
    pages.map((page) => `<iframe src="/pages/${page}.html"></iframe>`).join('') +
    '</body></html>';

const posts = new Map(); // page -> raw body
const windows = new Map(); // page -> the name of the window its post landed in

// What a post answers: a page that tells the server the name of the window it was loaded into.
const answer = (page) => '<!DOCTYPE html><html><body><script>' +
    `fetch('/window/${page}', { method: 'POST', body: window.name });` +
    '</script></body></html>';
let browser = null;
let finished = false;

function finish() {
    if (finished)
        return;
    finished = true;
    clearTimeout(timer);
    if (browser)
        browser.kill('SIGKILL');
    server.close();
    process.exit(check() ? 0 : 1);
}

// The form's fields as [name, bytes] in posted order.
function fieldsOf(body) {
    const bytesOf = (text) => {
        const bytes = [];
        for (let i = 0; i < text.length; ++i) {
            if (text[i] === '%') {
                bytes.push(parseInt(text.substr(i + 1, 2), 16));
                i += 2;
            } else {
                bytes.push(text[i] === '+' ? 0x20 : text.charCodeAt(i));
            }
        }
        return Buffer.from(bytes);
    };
    return body.toString('latin1').split('&').filter((pair) => pair.length > 0).map((pair) => {
        const at = pair.indexOf('=');
        return [bytesOf(pair.slice(0, at)).toString('latin1'), bytesOf(pair.slice(at + 1))];
    });
}

function check() {
    let failures = 0;
    const fail = (why) => {
        console.error(why);
        ++failures;
    };
    for (const name of cases) {
        const plain = posts.get(`${name}-plain`);
        const scrambled = posts.get(`${name}-scrambled`);
        if (!plain || !scrambled) {
            fail(`${name}: no post from the ${plain ? 'scrambled' : 'plain'} button`);
            continue;
        }
        if (!plain.equals(scrambled)) {
            fail(`${name}: plain and scrambled posts differ\n  plain:     ${plain.toString('latin1')}` +
                 `\n  scrambled: ${scrambled.toString('latin1')}`);
        }
        const fields = fieldsOf(plain);
        const expected = fs.readFileSync(path.join(folder, `${name}.expect`), 'latin1')
            .split('\n').filter((line) => line.length > 0).map((line) => line.split('\t'));
        for (const [field, hex] of expected) {
            const values = fields.filter(([posted]) => posted === field);
            if (values.length !== 1) {
                fail(`${name}: "${field}" posted ${values.length} times`);
            } else if (values[0][1].toString('hex').toUpperCase() !== hex) {
                fail(`${name}: "${field}" posted ${values[0][1].toString('hex').toUpperCase()}, ` +
                     `typed ${hex}`);
            }
        }
        const target = fs.readFileSync(path.join(folder, `${name}.window`), 'latin1');
        for (const kind of ['plain', 'scrambled']) {
            const page = `${name}-${kind}`;
            const expected = target ? `${target}-${page}` : '';
            if (windows.get(page) !== expected) {
                fail(`${page}: posted into the window "${windows.get(page)}", ` +
                     `expected "${expected}"`);
            }
        }
        if (failures === 0) {
            console.log(`${name}: plain and scrambled post the same ${plain.length} bytes, as typed, ` +
                        (target ? `into the window "${target}"` : 'in their own frame'));
        }
    }
    return failures === 0;
}

const server = http.createServer((request, response) => {
    const url = request.url;
    if (request.method === 'GET' && url === '/index.html') {
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        response.end(index);
        return;
    }
    const pageMatch = /^\/pages\/([a-z]+-(?:plain|scrambled))\.html$/.exec(url);
    if (request.method === 'GET' && pageMatch && pages.includes(pageMatch[1])) {
        const caseName = pageMatch[1].replace(/-(?:plain|scrambled)$/, '');
        const charsetFile = path.join(folder, `${caseName}.charset`);
        const charset = fs.existsSync(charsetFile) ? fs.readFileSync(charsetFile, 'latin1')
            : 'windows-1252';
        response.writeHead(200, { 'Content-Type': `text/html; charset=${charset}` });
        response.end(fs.readFileSync(path.join(folder, `${pageMatch[1]}.html`)));
        return;
    }
    const postMatch = /^\/post\/([a-z]+-(?:plain|scrambled))\/cgi-bin\/webscr$/.exec(url);
    if (request.method === 'POST' && postMatch) {
        const chunks = [];
        request.on('data', (chunk) => chunks.push(chunk));
        request.on('end', () => {
            if (posts.has(postMatch[1]))
                console.error(`${postMatch[1]}: posted twice`);
            posts.set(postMatch[1], Buffer.concat(chunks));
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end(answer(postMatch[1]));
        });
        return;
    }
    const windowMatch = /^\/window\/([a-z]+-(?:plain|scrambled))$/.exec(url);
    if (request.method === 'POST' && windowMatch) {
        const chunks = [];
        request.on('data', (chunk) => chunks.push(chunk));
        request.on('end', () => {
            windows.set(windowMatch[1], Buffer.concat(chunks).toString('utf8'));
            response.writeHead(204);
            response.end();
            if (pages.every((page) => posts.has(page) && windows.has(page)))
                finish();
        });
        return;
    }
    if (request.method === 'POST')
        console.error(`a post to an unexpected address: ${url}`);
    response.writeHead(404);
    response.end();
});

const timer = setTimeout(() => {
    console.error('timed out waiting for the posts and their windows');
    finish();
}, 150000);

server.listen(0, '127.0.0.1', () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'button-post-'));
    const address = `http://127.0.0.1:${server.address().port}/index.html`;
    browser = childProcess.spawn(chromium, ['--headless', '--no-sandbox', '--disable-gpu',
        '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--disable-quic', '--disable-popup-blocking',
        `--user-data-dir=${profile}`, address], { stdio: ['ignore', 'ignore', 'pipe'] });
    let errors = '';
    browser.stderr.on('data', (chunk) => { errors += chunk; });
    browser.on('error', (error) => {
        console.error(`cannot start ${chromium}: ${error}`);
        finish();
    });
    browser.on('exit', (code) => {
        fs.rmSync(profile, { recursive: true, force: true });
        if (!finished) {
            console.error(`chromium ended (${code}) before every button posted:\n${errors}`);
            finish();
        }
    });
});
