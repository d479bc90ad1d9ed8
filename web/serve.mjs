// Serves a folder over HTTP on this machine only, as a web host would serve the browser build:
// the right media types, compressed with gzip where that helps, and revalidated on every visit
// so that a new build is seen at once.
//   node web/serve.mjs FOLDER [PORT] [--log]   (default port 8000; 0 picks a free one)
// Prints "serving http://127.0.0.1:PORT/" once it listens; with --log, one line a response:
// "sent STATUS BYTES PATH", the bytes of the body as sent (compressed where it is).
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.css': 'text/css; charset=utf-8',
};
// Pictures are compressed already.
const COMPRESSED = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.json', '.webmanifest', '.css']);

const options = process.argv.slice(2).filter((argument) => argument.startsWith('--'));
const [folderArgument, portArgument] = process.argv.slice(2).filter((argument) => !argument.startsWith('--'));
const folder = path.resolve(folderArgument || '.');
const port = Number(portArgument || 8000);
const log = options.includes('--log')
  ? (status, bytes, url) => console.log(`sent ${status} ${bytes} ${url}`) : () => {};

async function fileFor(urlPath) {
  let relative = decodeURIComponent(urlPath.split('?')[0]);
  if (relative.endsWith('/')) {
    relative += 'index.html';
  }
  const file = path.resolve(folder, '.' + relative);
  if (file !== folder && !file.startsWith(folder + path.sep)) {
    return null;
  }
  try {
    const stat = await fs.stat(file);
    return stat.isFile() ? { file, stat } : null;
  } catch {
    return null;
  }
}

const server = createServer(async (request, response) => {
  const found = request.method === 'GET' || request.method === 'HEAD'
    ? await fileFor(request.url) : null;
  if (!found) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found\n');
    log(404, 10, request.url);
    return;
  }
  const extension = path.extname(found.file);
  const tag = `"${found.stat.size}-${found.stat.mtimeMs}"`;
  const headers = {
    'Content-Type': TYPES[extension] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
    ETag: tag,
  };
  if (request.headers['if-none-match'] === tag) {
    response.writeHead(304, headers);
    response.end();
    log(304, 0, request.url);
    return;
  }
  const gzip = COMPRESSED.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  if (gzip) {
    headers['Content-Encoding'] = 'gzip';
    headers.Vary = 'Accept-Encoding';
  } else {
    headers['Content-Length'] = found.stat.size;
  }
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
    log(200, 0, request.url);
    return;
  }
  const body = gzip ? createReadStream(found.file).pipe(zlib.createGzip({ level: 6 }))
    : createReadStream(found.file);
  let sent = 0;
  body.on('data', (chunk) => { sent += chunk.length; });
  body.on('end', () => log(200, sent, request.url));
  body.pipe(response);
});

server.listen(port, '127.0.0.1', () => {
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
});
