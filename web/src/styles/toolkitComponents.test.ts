import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";

// Toolkit components the shared style sheet leaves out; a page that uses one
// must compile it itself, or its markup shows unstyled. Each class prefix and
// the toolkit source file that styles it:
const sourceFile: Record<string, string> = {
  accordion: "accordion",
  breadcrumb: "breadcrumb",
  carousel: "carousel",
  navbar: "navbar",
  offcanvas: "offcanvas",
  placeholder: "placeholders",
  popover: "popover",
  progress: "progress",
  toast: "toasts",
  tooltip: "tooltip",
};
const optionalComponents = Object.keys(sourceFile);

const srcRoot = join(__dirname, "..");

function filesUnder(path: string, pattern: RegExp): string[] {
  return readdirSync(path).flatMap((name) => {
    const child = join(path, name);
    if (statSync(child).isDirectory()) return filesUnder(child, pattern);
    return pattern.test(name) && !name.endsWith(".test.tsx") ? [child] : [];
  });
}

/** Every word written in a `className` string or template of the client's components. */
function classWords(text: string): Set<string> {
  const words = new Set<string>();
  for (const match of text.matchAll(/className=\{?\s*["'`]([^"'`]*)["'`]/g))
    for (const word of (match[1] ?? "").split(/[\s${}]+/)) if (word) words.add(word);
  return words;
}

describe("toolkit components outside the shared style sheet", () => {
  const words = new Set(
    filesUnder(srcRoot, /\.tsx$/).flatMap((file) => [...classWords(readFileSync(file, "utf8"))]),
  );
  const styles = filesUnder(srcRoot, /\.scss$/)
    .map((file) => readFileSync(file, "utf8"))
    .join("\n");

  it.each(optionalComponents)("%s is compiled somewhere when the markup uses it", (component) => {
    const used = [...words].some((word) => word === component || word.startsWith(`${component}-`));
    if (!used) return;
    expect(styles).toContain(`bootstrap/scss/${sourceFile[component]}"`);
  });

  it("finds the class words it looks for", () => {
    expect(words).toContain("accordion-button");
    expect(words).toContain("placeholder-glow");
  });
});
