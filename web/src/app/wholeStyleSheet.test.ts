// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { loadWholeStyleSheet } from "./wholeStyleSheet";

function addSheet(href: string): HTMLLinkElement {
  const link = document.createElement("link");
  link.rel = "stylesheet";
  link.href = href;
  document.head.append(link);
  return link;
}

const sheets = () => [...document.head.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"]')];

describe("loadWholeStyleSheet", () => {
  afterEach(() => {
    for (const link of sheets()) link.remove();
  });

  it("does nothing where the page has no start sheet (dev server, tests)", async () => {
    await loadWholeStyleSheet();
    expect(sheets()).toEqual([]);
  });

  it("fails when the sheet does not load, takes its link away and tries again on the next call", async () => {
    const start = addSheet("/assets/index.css");
    const failed = loadWholeStyleSheet();
    sheets()[1]?.dispatchEvent(new Event("error"));
    await expect(failed).rejects.toThrow(/did not load/);
    expect(sheets()).toEqual([start]);

    const retry = loadWholeStyleSheet();
    expect(sheets()).toHaveLength(2);
    sheets()[1]?.dispatchEvent(new Event("load"));
    await expect(retry).resolves.toBeUndefined();
  });

  it("puts the whole sheet between the start sheet and the pages' own sheets", async () => {
    const start = addSheet("/assets/index.css");
    const page = addSheet("/assets/AuthLayout.css");
    const loading = loadWholeStyleSheet();
    const whole = sheets()[1];
    expect(sheets()).toHaveLength(3);
    expect(sheets()).toEqual([start, whole, page]);

    // A second call while it loads, and after, adds no second link.
    void loadWholeStyleSheet();
    whole?.dispatchEvent(new Event("load"));
    await loading;
    await loadWholeStyleSheet();
    expect(sheets()).toEqual([start, whole, page]);
  });
});
