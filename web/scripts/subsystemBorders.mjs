// The borders between the client's business subsystems, read by the lint
// (eslint.config.js) and checked over the whole of src/ by subsystem-imports.mjs.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";

/** The business subsystems: folders under src/ that never lean on each other's insides. */
export const subsystems = [
  "documents",
  "accounts",
  "products",
  "finance",
  "documentDesigner",
  "pos",
  "reports",
  "projects",
  "settings",
  "emailDesigner",
  "freeTools",
  "crm",
];

/**
 * The one file of a subsystem that others may import, relative to src/: `<subsystem>/public.ts`,
 * which re-exports what the subsystem shares on purpose. Anything several subsystems share as a
 * vocabulary lives in src/shared instead; a page that combines subsystems is composed in src/app.
 */
export const publicEntry = (owner) => `${owner}/public.ts`;

const sourceFile = /\.(ts|tsx)$/;
const testFile = /\.test\.(ts|tsx)$/;
const specifiers =
  /(?:^|[\s;])(?:import|export)\s[^;]*?from\s*["']([^"']+)["']|\bimport\(\s*["']([^"']+)["']\s*\)|\bvi\.mock\(\s*["']([^"']+)["']|^\s*import\s+["']([^"']+)["']/gm;

function sourceFiles(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) return sourceFiles(full);
    return sourceFile.test(entry.name) ? [full] : [];
  });
}

/** The top folder of a path relative to src/ ("documents", "shared", "foundation" ...). */
const topFolder = (relative) => relative.split("/")[0];

/** The file a relative specifier names, relative to src/, as written (without the extension it may omit). */
function resolveSpecifier(fromRelative, specifier) {
  return path.posix.normalize(path.posix.join(path.posix.dirname(fromRelative), specifier));
}

/** Whether `target` (relative to src/, extension optional) is its subsystem's public entry. */
function isPublic(target) {
  const entry = publicEntry(topFolder(target));
  return target === entry || target === entry.replace(sourceFile, "");
}

/**
 * Every import in `files` (relative path → text) that leaves its subsystem: from a
 * subsystem into another, or from the shared floor into a subsystem. Each comes
 * with `allowed`: whether it goes through the other's public entry.
 */
export function crossImports(files) {
  const rows = [];
  for (const [from, text] of Object.entries(files)) {
    const owner = topFolder(from);
    const layer = subsystems.includes(owner) || owner === "shared";
    if (!layer) continue;
    for (const match of text.matchAll(specifiers)) {
      const specifier = match[1] ?? match[2] ?? match[3] ?? match[4];
      if (!specifier?.startsWith(".")) continue;
      const target = resolveSpecifier(from, specifier);
      const targetOwner = topFolder(target);
      if (targetOwner === owner || !subsystems.includes(targetOwner)) continue;
      rows.push({
        from,
        target,
        owner,
        targetOwner,
        test: testFile.test(from),
        allowed: owner !== "shared" && isPublic(target),
      });
    }
  }
  return rows;
}

/** The groups of subsystems that reach each other in a circle (strongly connected, more than one). */
export function cycles(rows) {
  const edges = new Map();
  for (const row of rows) {
    if (!edges.has(row.owner)) edges.set(row.owner, new Set());
    edges.get(row.owner).add(row.targetOwner);
  }
  // Tarjan's strongly connected components.
  let index = 0;
  const order = new Map();
  const low = new Map();
  const stack = [];
  const onStack = new Set();
  const groups = [];
  const visit = (node) => {
    order.set(node, index);
    low.set(node, index);
    index += 1;
    stack.push(node);
    onStack.add(node);
    for (const next of edges.get(node) ?? []) {
      if (!order.has(next)) {
        visit(next);
        low.set(node, Math.min(low.get(node), low.get(next)));
      } else if (onStack.has(next)) {
        low.set(node, Math.min(low.get(node), order.get(next)));
      }
    }
    if (low.get(node) === order.get(node)) {
      const group = [];
      let member;
      do {
        member = stack.pop();
        onStack.delete(member);
        group.push(member);
      } while (member !== node);
      if (group.length > 1) groups.push(group.sort());
    }
  };
  for (const node of [...edges.keys()].sort()) if (!order.has(node)) visit(node);
  return groups;
}

/** The source files under `srcDir`, as relative path → text. */
export function readSources(srcDir) {
  return Object.fromEntries(
    sourceFiles(srcDir).map((file) => [
      path.relative(srcDir, file).split(path.sep).join("/"),
      readFileSync(file, "utf8"),
    ]),
  );
}
