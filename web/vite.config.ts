import react from "@vitejs/plugin-react";
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import type { ChildNode, Plugin as PostcssPlugin } from "postcss";
import { defineConfig } from "vite";

const webRoot = fileURLToPath(new URL(".", import.meta.url));

const srcRoot = join(webRoot, "src");

/** Every source file of the client (TS, TSX, HTML), tests left out. */
function sourceFiles(path = srcRoot): string[] {
  return readdirSync(path).flatMap((name) => {
    const child = join(path, name);
    if (statSync(child).isDirectory()) return sourceFiles(child);
    return /\.(tsx?|html)$/.test(name) && !/\.test\.tsx?$/.test(name) ? [child] : [];
  });
}

// `import … from "x"`, `export … from "x"`, `import "x"` and `import("x")`; type-only imports
// bring no markup, so they are left out.
const importedSpecifiers =
  /(?:^|[\s;])(?:import|export)\s+(?!type\s)[^;]*?\sfrom\s*["']([^"']+)["']|^\s*import\s+["']([^"']+)["']|\bimport\(\s*["']([^"']+)["']\s*\)/gm;

function resolveSource(from: string, specifier: string): string | undefined {
  const base = resolve(dirname(from), specifier);
  return [`${base}.ts`, `${base}.tsx`, base, join(base, "index.ts"), join(base, "index.tsx")].find(
    (candidate) => /\.tsx?$/.test(candidate) && existsSync(candidate) && statSync(candidate).isFile(),
  );
}

/**
 * The source files that can draw before the route table of the signed-in pages has loaded:
 * everything the entry imports, at once or on demand, short of that table (app/router.ts).
 */
export function startScreenFiles(entry = join(srcRoot, "app", "main.tsx")): string[] {
  const routeTable = join(srcRoot, "app", "router.ts");
  const found = new Set<string>();
  const visit = (file: string) => {
    if (found.has(file) || file === routeTable) return;
    found.add(file);
    for (const match of readFileSync(file, "utf8").matchAll(importedSpecifiers)) {
      const specifier = match[1] ?? match[2] ?? match[3] ?? "";
      if (!specifier.startsWith(".")) continue;
      const target = resolveSource(file, specifier);
      if (target) visit(target);
    }
  };
  visit(entry);
  return [...found];
}

/**
 * The first line of a chunk made mostly of the client's own code (its pages, forms and the shared
 * pieces they draw with): it asks the browser to compile every function of the chunk as the
 * chunk arrives, on a background thread, since a page runs nearly all of its code when it is
 * first drawn. Without it each function is compiled on the main thread at its first call, in the
 * middle of that drawing. Library chunks, of which a page uses a part, are left to compile as
 * they are called. Engines that do not know the comment pass over it.
 */
export function eagerCompileHint(chunk: { modules: Record<string, { renderedLength: number }> }): string {
  let own = 0;
  let all = 0;
  for (const [id, module] of Object.entries(chunk.modules)) {
    all += module.renderedLength;
    if (id.startsWith(srcRoot)) own += module.renderedLength;
  }
  return all > 0 && own * 2 >= all ? "//# allFunctionsCalledOnLoad" : "";
}

type SourceWords = { words: Set<string>; prefixes: string[] };

/**
 * The class names `files` and the host page could write: every word, and the
 * beginnings of names they build (`modal-${size}`, "btn-" + variant).
 */
function wordsIn(files: string[]): SourceWords {
  const words = new Set<string>();
  const prefixes = new Set<string>();
  for (const text of [...files, join(webRoot, "index.html")].map((file) => readFileSync(file, "utf8"))) {
    for (const word of text.match(/[A-Za-z0-9_-]+/g) ?? []) words.add(word);
    for (const match of text.matchAll(/([A-Za-z0-9_-]+)(?:\$\{|["'`]\s*\+)/g))
      if (match[1]) prefixes.add(match[1]);
  }
  return { words, prefixes: [...prefixes] };
}

/** Drops every selector of `node` whose first class `source` never writes, then rules and blocks left empty. */
export function pruneToWords(node: ChildNode, source: SourceWords): void {
  const { words, prefixes } = source;
  const keepSelector = (selector: string) => {
    const first = /\.((?:\\.|[A-Za-z0-9_-])+)/.exec(selector)?.[1]?.replace(/\\/g, "");
    return first === undefined || words.has(first) || prefixes.some((prefix) => first.startsWith(prefix));
  };
  if (node.type === "rule") {
    const kept = node.selectors.filter(keepSelector);
    if (kept.length === 0) node.remove();
    else if (kept.length !== node.selectors.length) node.selectors = kept;
  } else if (node.type === "atrule" && node.nodes && !/keyframes$/.test(node.name)) {
    node.each((child) => pruneToWords(child, source));
    if (node.nodes.length === 0) node.remove();
  }
}

/**
 * Between the comments "prune-unused-classes:start" and ":end" (the toolkit's
 * components, grid, helpers and utility classes), drops every selector whose
 * first class the source never writes, then rules and blocks left empty. A
 * class written anywhere in the source keeps its rules, so a new use needs no list.
 *
 * In a build, a sheet that carries the comment "start-screens-only" (styles/start.css)
 * is pruned whole, to the classes the start screens' source writes (startScreenFiles):
 * the part of the style sheet the first screen waits for. The dev server serves it whole.
 */
function pruneUnusedClasses({ startScreens }: { startScreens: boolean }): PostcssPlugin {
  return {
    postcssPlugin: "prune-unused-classes",
    Once(root) {
      const text = root.toString();
      if (startScreens && text.includes("start-screens-only")) {
        const startWords = wordsIn(startScreenFiles());
        root.walkComments((comment) => {
          if (/prune-unused-classes:|start-screens-only/.test(comment.text)) comment.remove();
        });
        root.each((node) => pruneToWords(node, startWords));
        return;
      }
      if (!text.includes("prune-unused-classes:start")) return;
      const allWords = wordsIn(sourceFiles());
      let inside = false;
      root.each((node) => {
        if (node.type === "comment" && node.text.includes("prune-unused-classes:")) {
          inside = node.text.includes(":start");
          node.remove();
        } else if (inside) {
          pruneToWords(node, allWords);
        }
      });
    },
  };
}

/**
 * Drops the toolkit's `legend + *` rule (it clears the float of a legend for the element after
 * it). A rule whose left part names only an element type, with any element as its subject, makes
 * the browser restyle everything under a parent each time one of its children comes or goes: a
 * progress bar shown above the app restyled the whole page, and a loading bar or a page of rows
 * in a table restyled the whole table, twice for each page shown. A legend is floated at the
 * full width of its box, so what follows it is laid out below it without the rule.
 */
function dropLegendSiblingRule(): PostcssPlugin {
  return {
    postcssPlugin: "drop-legend-sibling-rule",
    Once(root) {
      root.walkRules((rule) => {
        const kept = rule.selectors.filter((selector) => selector.replace(/\s+/g, "") !== "legend+*");
        if (kept.length === 0) rule.remove();
        else if (kept.length !== rule.selectors.length) rule.selectors = kept;
      });
    },
  };
}

// Assets use absolute paths ("/assets/…") so that every client route, at any
// depth, loads the same files, in the desktop shell (app://localhost) and in a browser.
export default defineConfig(({ command }) => ({
  base: "/",
  plugins: [react()],
  css: {
    postcss: {
      plugins: [pruneUnusedClasses({ startScreens: command === "build" }), dropLegendSiblingRule()],
    },
    preprocessorOptions: {
      // The toolkit's Sass sources still use @import and the global colour
      // functions; their deprecation notices are not ours to act on.
      scss: {
        quietDeps: true,
        silenceDeprecations: ["import", "global-builtin", "color-functions", "if-function"],
      },
    },
  },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    sourcemap: false,
    target: "es2022",
    // Fonts stay files: a page fetches only the faces it draws with.
    assetsInlineLimit: (file) => (/\.woff2?$/.test(file) ? false : undefined),
    // After minifying, which would take the comment out.
    rolldownOptions: { output: { postBanner: eagerCompileHint } },
  },
  preview: {
    host: "127.0.0.1",
    port: 4173,
    strictPort: true,
  },
}));
