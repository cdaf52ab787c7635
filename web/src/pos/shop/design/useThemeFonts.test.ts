// @vitest-environment jsdom
import { renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { serviceOrigin } from "../../../foundation/safety/serviceUrl";
import { useThemeFonts } from "./useThemeFonts";

const fontLinks = () => [...document.head.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"]')];

describe("useThemeFonts", () => {
  afterEach(() => {
    for (const link of fontLinks()) link.remove();
  });

  it.each([
    ["a path on the service", "/storage/themes/fonts.css", `${serviceOrigin()}/storage/themes/fonts.css`],
    ["an address on the service's origin", `${serviceOrigin()}/fonts.css`, `${serviceOrigin()}/fonts.css`],
    ["an https address elsewhere", "https://fonts.example.net/css?family=Inter", null],
    ["a protocol-relative address", "//fonts.example.net/fonts.css", null],
    ["a loopback address", "http://127.0.0.1:9000/fonts.css", null],
    ["a script address", "javascript:alert(1)", null],
    ["a data address", "data:text/css,body{display:none}", null],
  ])("takes %s only from the service's own origin", (_case, address, expected) => {
    renderHook(() => useThemeFonts(address));
    expect(fontLinks().map((link) => link.href)).toEqual(expected === null ? [] : [expected]);
  });

  it("removes the stylesheet when the page closes, so later pages keep their own look", () => {
    const { unmount } = renderHook(() => useThemeFonts("/storage/themes/fonts.css"));
    expect(fontLinks()).toHaveLength(1);
    unmount();
    expect(fontLinks()).toHaveLength(0);
  });

  it("replaces the stylesheet when the address changes", () => {
    const { rerender } = renderHook(({ address }) => useThemeFonts(address), {
      initialProps: { address: "/storage/a.css" },
    });
    rerender({ address: "/storage/b.css" });
    expect(fontLinks().map((link) => link.href)).toEqual([`${serviceOrigin()}/storage/b.css`]);
  });
});
