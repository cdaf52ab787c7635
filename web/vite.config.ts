import react from "@vitejs/plugin-react";
import { readFileSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import type { ChildNode, Plugin as PostcssPlugin } from "postcss";
import { defineConfig } from "vite";

const webRoot = fileURLToPath(new URL(".", import.meta.url));

/**
 * The class names the client's source could write (TS, TSX, HTML): every word,
 * and the beginnings of names it builds (`modal-${size}`, "btn-" + variant).
 */
function wordsInSource(): { words: Set<string>; prefixes: string[] } {
  const words = new Set<string>();
  const prefixes = new Set<string>();
  const read = (text: string) => {
    for (const word of text.match(/[A-Za-z0-9_-]+/g) ?? []) words.add(word);
    for (const match of text.matchAll(/([A-Za-z0-9_-]+)(?:\$\{|["'`]\s*\+)/g))
      if (match[1]) prefixes.add(match[1]);
  };
  const visit = (path: string) => {
    for (const name of readdirSync(path)) {
      const child = join(path, name);
      if (statSync(child).isDirectory()) visit(child);
      else if (/\.(tsx?|html)$/.test(name) && !/\.test\.tsx?$/.test(name)) read(readFileSync(child, "utf8"));
    }
  };
  visit(join(webRoot, "src"));
  read(readFileSync(join(webRoot, "index.html"), "utf8"));
  return { words, prefixes: [...prefixes] };
}

/**
 * Between the comments "prune-unused-classes:start" and ":end" (the toolkit's
 * components, grid, helpers and utility classes), drops every selector whose
 * first class the source never writes, then rules and blocks left empty. A
 * class written anywhere in the source keeps its rules, so a new use needs no list.
 */
function pruneUnusedClasses(): PostcssPlugin {
  return {
    postcssPlugin: "prune-unused-classes",
    Once(root) {
      if (!root.toString().includes("prune-unused-classes:start")) return;
      const { words, prefixes } = wordsInSource();
      const keepSelector = (selector: string) => {
        const first = /\.((?:\\.|[A-Za-z0-9_-])+)/.exec(selector)?.[1]?.replace(/\\/g, "");
        return first === undefined || words.has(first) || prefixes.some((prefix) => first.startsWith(prefix));
      };
      const prune = (node: ChildNode) => {
        if (node.type === "rule") {
          const kept = node.selectors.filter(keepSelector);
          if (kept.length === 0) node.remove();
          else if (kept.length !== node.selectors.length) node.selectors = kept;
        } else if (node.type === "atrule" && node.nodes && !/keyframes$/.test(node.name)) {
          node.each(prune);
          if (node.nodes.length === 0) node.remove();
        }
      };
      let inside = false;
      root.each((node) => {
        if (node.type === "comment" && node.text.includes("prune-unused-classes:")) {
          inside = node.text.includes(":start");
          node.remove();
        } else if (inside) {
          prune(node);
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
export default defineConfig({
  base: "/",
  plugins: [react()],
  css: {
    postcss: { plugins: [pruneUnusedClasses(), dropLegendSiblingRule()] },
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
  },
  preview: {
    host: "127.0.0.1",
    port: 4173,
    strictPort: true,
  },
});
