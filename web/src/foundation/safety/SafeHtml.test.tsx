import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import * as externalUrl from "../desktop/externalUrl";
import { openSafeLink } from "./openSafeLink";
import { SafeHtml } from "./SafeHtml";
import { SandboxedHtml } from "./SandboxedHtml";

describe("SafeHtml", () => {
  it("shows cleaned HTML and opens a link outside the client instead of following it", () => {
    const open = vi.spyOn(externalUrl, "openExternalUrl").mockResolvedValue(true);
    render(
      <SafeHtml
        html={'<p>See <a href="https://example.com/terms">terms</a><img src=x onerror="alert(1)"></p>'}
      />,
    );
    const link = screen.getByRole("link", { name: "terms" });
    expect(link.closest("div")?.innerHTML).not.toMatch(/onerror/);
    const click = new MouseEvent("click", { bubbles: true, cancelable: true });
    fireEvent(link, click);
    expect(click.defaultPrevented).toBe(true);
    expect(open).toHaveBeenCalledWith("https://example.com/terms");
  });

  it("hands link clicks to the caller when asked, and leaves fragment links alone", () => {
    const onLinkClick = vi.fn();
    render(
      <SafeHtml html={'<a href="/account/view/3">A</a> <a href="#part">B</a>'} onLinkClick={onLinkClick} />,
    );
    fireEvent.click(screen.getByRole("link", { name: "A" }));
    fireEvent.click(screen.getByRole("link", { name: "B" }));
    expect(onLinkClick.mock.calls).toEqual([["/account/view/3"]]);
  });
});

describe("SandboxedHtml", () => {
  it("puts the cleaned document into a frame that may not run scripts", () => {
    render(
      <SandboxedHtml title="Mail" html={"<style>p{color:red}</style><p>Hi</p><script>alert(1)</script>"} />,
    );
    const frame = screen.getByTitle("Mail");
    expect(frame.getAttribute("sandbox")).toBe("allow-same-origin");
    const document = frame.getAttribute("srcdoc") ?? "";
    expect(document).toContain("<style>p{color:red}</style>");
    expect(document).not.toContain("script");
  });
});

describe("openSafeLink", () => {
  it.each([
    ["https://example.com", true],
    ["mailto:a@example.com", true],
    ["javascript:alert(1)", false],
    ["/dashboard", false],
    ["", false],
  ])("%j reaches the opener: %s", async (address, reached) => {
    const open = vi.spyOn(externalUrl, "openExternalUrl").mockResolvedValue(true);
    expect(await openSafeLink(address)).toBe(reached);
    expect(open).toHaveBeenCalledTimes(reached ? 1 : 0);
  });
});
