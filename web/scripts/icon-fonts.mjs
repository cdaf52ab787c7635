// The two icon font families as the client ships them: which icon classes the
// source names, what each class draws (from the packages' style sheets), and
// which characters a WOFF2 font file maps to a glyph. Shared by the generator
// (scripts/build-icons.mjs) and its test.
import { readFileSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliDecompressSync } from "node:zlib";

export const webRoot = fileURLToPath(new URL("..", import.meta.url));
export const srcDir = join(webRoot, "src");
export const iconsDir = join(srcDir, "styles", "icons");
export const iconsCss = join(srcDir, "styles", "icons.css");
const faDir = join(webRoot, "node_modules", "@fortawesome", "fontawesome-free");
const biDir = join(webRoot, "node_modules", "bootstrap-icons", "font");

export const packages = {
  faCore: join(faDir, "css", "fontawesome.css"),
  faBrands: join(faDir, "css", "brands.css"),
  biCss: join(biDir, "bootstrap-icons.css"),
  fonts: {
    solid: join(faDir, "webfonts", "fa-solid-900.woff2"),
    regular: join(faDir, "webfonts", "fa-regular-400.woff2"),
    brands: join(faDir, "webfonts", "fa-brands-400.woff2"),
    bootstrap: join(biDir, "fonts", "bootstrap-icons.woff2"),
  },
};

const ICON_TOKEN = /(?<![\w-])(?:fa|bi)-[a-z0-9]+(?:-[a-z0-9]+)*(?![\w-])/g;
const REGULAR = /(?<![\w-])(?:far|fa-regular)(?![\w-])/;

function sourceFiles(dir, out = []) {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) sourceFiles(path, out);
    else if (/\.(tsx?|css|html)$/.test(name) && path !== iconsCss) out.push(path);
  }
  return out;
}

/**
 * Every `fa-…` and `bi-…` class name written in the client's source, with the
 * places it appears and whether one of them also names the regular style.
 */
export function iconClassesInSource(dir = srcDir) {
  const found = new Map();
  for (const file of [...sourceFiles(dir), join(webRoot, "index.html")]) {
    const lines = readFileSync(file, "utf8").split("\n");
    lines.forEach((line, index) => {
      for (const [name] of line.matchAll(ICON_TOKEN)) {
        const entry = found.get(name) ?? { places: [], regular: false };
        entry.places.push(`${file.slice(webRoot.length)}:${index + 1}`);
        entry.regular ||= REGULAR.test(line);
        found.set(name, entry);
      }
    });
  }
  return found;
}

/** The code points of a CSS string body ("\f007", "\30 ", "A"). */
function codePoints(body) {
  const points = [];
  for (let i = 0; i < body.length;) {
    if (body[i] === "\\") {
      const hex = /^[0-9a-fA-F]{1,6} ?/.exec(body.slice(i + 1));
      if (hex) {
        points.push(parseInt(hex[0], 16));
        i += 1 + hex[0].length;
      } else {
        points.push(body.codePointAt(i + 1));
        i += 2;
      }
    } else {
      const point = body.codePointAt(i);
      points.push(point);
      i += point > 0xffff ? 2 : 1;
    }
  }
  return points;
}

/**
 * Splits a style sheet into its top-level blocks: { prelude, selectors, body, text }.
 * An at-rule's body keeps its nested blocks; `selectors` is empty for at-rules.
 */
export function cssRules(css) {
  const rules = [];
  const text = css.replace(/\/\*[\s\S]*?\*\//g, "");
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    if (text[i] !== "{") continue;
    let depth = 1;
    let j = i + 1;
    for (; j < text.length && depth > 0; j++) {
      if (text[j] === "{") depth++;
      else if (text[j] === "}") depth--;
    }
    const prelude = text.slice(start, i).trim();
    rules.push({
      prelude,
      selectors: prelude.startsWith("@") ? [] : prelude.split(",").map((s) => s.trim()),
      body: text.slice(i + 1, j - 1).trim(),
      text: `${prelude} {${text.slice(i + 1, j - 1)}}`,
    });
    start = j;
    i = j - 1;
  }
  return rules;
}

/**
 * What each icon class draws: class name → { font, codePoint }. Font Awesome's
 * icons set `--fa`, Bootstrap Icons' set `content` on ::before.
 */
export function iconCatalog() {
  const catalog = new Map();
  const add = (file, font, pattern) => {
    for (const rule of cssRules(readFileSync(file, "utf8"))) {
      const value = pattern.exec(rule.body);
      if (!value) continue;
      for (const selector of rule.selectors) {
        const name = /^\.([a-z0-9-]+)(?:::?before)?$/.exec(selector)?.[1];
        if (name) catalog.set(name, { font, codePoint: codePoints(value[1])[0] });
      }
    }
  };
  add(packages.faCore, "solid", /^--fa:\s*"((?:[^"\\]|\\.)*)";?$/);
  add(packages.faBrands, "brands", /^--fa:\s*"((?:[^"\\]|\\.)*)";?$/);
  add(packages.biCss, "bootstrap", /^content:\s*"((?:[^"\\]|\\.)*)";?$/);
  return catalog;
}

/** The characters a WOFF2 font maps to glyphs (its cmap table, formats 4 and 12). */
export function woff2CodePoints(file) {
  const data = readFileSync(file);
  if (data.toString("latin1", 0, 4) !== "wOF2") throw new Error(`${file} is not a WOFF2 font`);
  const numTables = data.readUInt16BE(12);
  const compressedLength = data.readUInt32BE(20);
  const known = [
    "cmap",
    "head",
    "hhea",
    "hmtx",
    "maxp",
    "name",
    "OS/2",
    "post",
    "cvt ",
    "fpgm",
    "glyf",
    "loca",
    "prep",
    "CFF ",
    "VORG",
    "EBDT",
    "EBLC",
    "gasp",
    "hdmx",
    "kern",
    "LTSH",
    "PCLT",
    "VDMX",
    "vhea",
    "vmtx",
    "BASE",
    "GDEF",
    "GPOS",
    "GSUB",
    "EBSC",
    "JSTF",
    "MATH",
    "CBDT",
    "CBLC",
    "COLR",
    "CPAL",
    "SVG ",
    "sbix",
    "acnt",
    "avar",
    "bdat",
    "bloc",
    "bsln",
    "cvar",
    "fdsc",
    "feat",
    "fmtx",
    "fvar",
    "gvar",
    "hsty",
    "just",
    "lcar",
    "mort",
    "morx",
    "opbd",
    "prop",
    "trak",
    "Zapf",
    "Silf",
    "Glat",
    "Gloc",
    "Feat",
    "Sill",
  ];
  let offset = 48;
  const readBase128 = () => {
    let value = 0;
    for (let i = 0; i < 5; i++) {
      const byte = data[offset++];
      value = value * 128 + (byte & 0x7f);
      if (!(byte & 0x80)) return value;
    }
    throw new Error("bad UIntBase128");
  };
  const tables = [];
  for (let i = 0; i < numTables; i++) {
    const flags = data[offset++];
    const tag =
      (flags & 0x3f) === 0x3f ? data.toString("latin1", offset, (offset += 4)) : known[flags & 0x3f];
    const version = flags >> 6;
    const origLength = readBase128();
    const transformed = tag === "glyf" || tag === "loca" ? version === 0 : version !== 0;
    const length = transformed ? readBase128() : origLength;
    tables.push({ tag, length });
  }
  const stream = brotliDecompressSync(data.subarray(offset, offset + compressedLength));
  let at = 0;
  let cmap;
  for (const table of tables) {
    if (table.tag === "cmap") cmap = stream.subarray(at, at + table.length);
    at += table.length;
  }
  if (!cmap) throw new Error(`${file} has no cmap table`);
  const points = new Set();
  const subtables = cmap.readUInt16BE(2);
  for (let i = 0; i < subtables; i++) {
    const start = cmap.readUInt32BE(4 + i * 8 + 4);
    const format = cmap.readUInt16BE(start);
    if (format === 4) {
      const segments = cmap.readUInt16BE(start + 6) / 2;
      const ends = start + 14;
      const starts = ends + segments * 2 + 2;
      const deltas = starts + segments * 2;
      const ranges = deltas + segments * 2;
      for (let s = 0; s < segments; s++) {
        const end = cmap.readUInt16BE(ends + s * 2);
        const first = cmap.readUInt16BE(starts + s * 2);
        const delta = cmap.readInt16BE(deltas + s * 2);
        const rangeOffset = cmap.readUInt16BE(ranges + s * 2);
        for (let c = first; c <= end && c !== 0xffff; c++) {
          let glyph;
          if (rangeOffset === 0) glyph = (c + delta) & 0xffff;
          else {
            const index = cmap.readUInt16BE(ranges + s * 2 + rangeOffset + (c - first) * 2);
            glyph = index === 0 ? 0 : (index + delta) & 0xffff;
          }
          if (glyph !== 0) points.add(c);
        }
      }
    } else if (format === 12) {
      const groups = cmap.readUInt32BE(start + 12);
      for (let g = 0; g < groups; g++) {
        const base = start + 16 + g * 12;
        const first = cmap.readUInt32BE(base);
        const last = cmap.readUInt32BE(base + 4);
        const glyph = cmap.readUInt32BE(base + 8);
        for (let c = first; c <= last; c++) if (glyph + (c - first) !== 0) points.add(c);
      }
    }
  }
  return points;
}
