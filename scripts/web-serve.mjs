// Serves a folder on a loopback port (any free one unless KG_WEB_PORT says), compressed as a
// web server would send it, and prints the address: `node web-serve.mjs DIR`. The tests and the
// benchmark import serve() and count what was sent.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.css': 'text/css', '.ogg': 'audio/ogg',
  '.txt': 'text/plain; charset=utf-8',
};
const compressible = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.json', '.webmanifest', '.css', '.txt']);

// Compressed once per file version.
const gzipped = new Map();
function gzipOf(file, body) {
  const key = `${file}:${fs.statSync(file).mtimeMs}`;
  if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(body, { level: 6 }));
  return gzipped.get(key);
}

// Starts a server for `dir`; resolves to { server, url, sent } where sent counts the bytes of
// each answer's body as sent (compressed when the browser accepts it) and the answers that
// needed no body (304).
export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const sent = { bytes: 0, files: {}, notModified: 0 };
  const server = http.createServer((req, res) => {
    let file;
    try {
      const url = new URL(req.url, 'http://localhost');
      file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    } catch {
      res.writeHead(400).end();
      return;
    }
    // Nothing outside the folder.
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    const ext = path.extname(file);
    // The browser may keep every file but asks each time whether it is still current (no-cache):
    // a file it holds costs a 304 with no body, so the service worker's copy on the first visit
    // and a new build's check come from the browser's own cache, and a new build is never missed.
    const stat = fs.statSync(file);
    const gzip = compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${gzip ? '-gz' : ''}"`;
    const headers = { 'Content-Type': types[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache',
                      ETag: etag, 'Last-Modified': stat.mtime.toUTCString(), Vary: 'Accept-Encoding' };
    const known = (req.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
    if (known.includes(etag) || known.includes('*')) {
      sent.notModified += 1;
      res.writeHead(304, headers).end();
      return;
    }
    let body = fs.readFileSync(file);
    if (gzip) {
      body = gzipOf(file, body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    if (req.method !== 'HEAD') {
      sent.bytes += body.length;
      sent.files[path.relative(root, file)] = body.length;
    }
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => {
    server.listen(port, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/`, sent }));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const dir = process.argv[2] || 'build-web';
  const { url } = await serve(dir, Number(process.env.KG_WEB_PORT || 0));
  console.log(`Serving ${path.resolve(dir)} at ${url}`);
}
