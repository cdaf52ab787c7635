import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import * as externalUrl from "../desktop/externalUrl";
import { openSafeLink } from "./openSafeLink";
import { SafeHtml } from "./SafeHtml";
import { SandboxedHtml } from "./SandboxedHtml";
import { ShadowHtml } from "./ShadowHtml";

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

describe("ShadowHtml", () => {
  it.each([
    ["a plain click", "click", '<a href="https://example.com/x">go</a>', "https://example.com/x"],
    ["a middle click", "auxclick", '<a href="https://example.com/x">go</a>', "https://example.com/x"],
    ["a click on a child of the link", "click", '<a href="/account/view/3"><b>go</b></a>', "/account/view/3"],
  ])("takes over %s inside its shadow root", (_, type, html, expected) => {
    const open = vi.spyOn(externalUrl, "openExternalUrl").mockResolvedValue(true);
    const onLinkClick = vi.fn();
    const { container } = render(<ShadowHtml html={html} onLinkClick={onLinkClick} />);
    const root = (container.firstElementChild as HTMLElement).shadowRoot;
    const target = root?.querySelector("b") ?? root?.querySelector("a");
    expect(target).toBeTruthy();
    const event = new MouseEvent(type, { bubbles: true, cancelable: true, composed: true, button: 1 });
    target?.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
    expect(onLinkClick).toHaveBeenCalledWith(expected);
    expect(open).not.toHaveBeenCalled();
  });

  it("opens a link outside the client by default and leaves fragment links alone", () => {
    const open = vi.spyOn(externalUrl, "openExternalUrl").mockResolvedValue(true);
    const { container } = render(
      <ShadowHtml html={'<a href="https://example.com/terms">terms</a><a href="#part">part</a>'} />,
    );
    const [link, fragment] = [
      ...((container.firstElementChild as HTMLElement).shadowRoot?.querySelectorAll("a") ?? []),
    ];
    const click = new MouseEvent("click", { bubbles: true, cancelable: true, composed: true });
    link?.dispatchEvent(click);
    const fragmentClick = new MouseEvent("click", { bubbles: true, cancelable: true, composed: true });
    fragment?.dispatchEvent(fragmentClick);
    expect(click.defaultPrevented).toBe(true);
    expect(fragmentClick.defaultPrevented).toBe(false);
    expect(open).toHaveBeenCalledWith("https://example.com/terms");
  });

  it("keeps its style sheet to rules that stay in their own box", () => {
    const css = [
      "@import url(http://127.0.0.1:9/x.css);",
      ".a { color: red; background: url(https://tracker.example/t.png) }",
      ":host { position: fixed; inset: 0; z-index: 2147483647 }",
      "@media (max-width: 480px) { .a { width: 100% !important } }",
    ].join("\n");
    const { container } = render(<ShadowHtml html="<p class='a'>x</p>" css={css} />);
    const style = (container.firstElementChild as HTMLElement).shadowRoot?.querySelector("style");
    expect(style?.textContent).toBe(
      ".a { color: red }\n:host { inset: 0 }\n@media (max-width: 480px) {\n.a { width: 100% !important }\n}",
    );
  });
});

describe("SandboxedHtml", () => {
  it("puts the cleaned document into a frame that may not run scripts", () => {
    render(
      <SandboxedHtml
        title="Mail"
        html={"<style>p{color:red}</style><p>Hi</p><script>alert(1)</script>"}
        remoteContent={false}
      />,
    );
    const frame = screen.getByTitle("Mail");
    expect(frame.getAttribute("sandbox")).toBe("allow-same-origin");
    const document = frame.getAttribute("srcdoc") ?? "";
    expect(document).toContain("<style>p{color:red}</style>");
    expect(document).not.toContain("script");
  });

  it.each([false, true])("holds the frame's policy for remote content %s ahead of the mail", (remote) => {
    render(<SandboxedHtml title="Mail" html="<p>Hi</p>" remoteContent={remote} />);
    const document = screen.getByTitle("Mail").getAttribute("srcdoc") ?? "";
    expect(document).toMatch(/^<meta http-equiv="Content-Security-Policy" content="default-src 'none';/);
    expect(document.includes("https:")).toBe(remote);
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
