import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { PlainLink } from "./PlainLink";

const navigate = vi.hoisted(() => vi.fn<(options: { href: string }) => Promise<void>>());
vi.mock("@tanstack/react-router", () => ({ useRouter: () => ({ navigate }) }));

describe("PlainLink", () => {
  it.each([
    ["a plain left click", {}, true],
    ["a middle click", { button: 1 }, false],
    ["Ctrl+click", { ctrlKey: true }, false],
    ["Cmd+click", { metaKey: true }, false],
    ["Shift+click", { shiftKey: true }, false],
    ["Alt+click", { altKey: true }, false],
  ])("%s: followed by the router %s", (_, click, followed) => {
    navigate.mockClear();
    render(<PlainLink href="/documents/invoice/edit/7">INV-7</PlainLink>);
    const link = screen.getByRole("link", { name: "INV-7" });
    expect(link).toHaveAttribute("href", "/documents/invoice/edit/7");
    // The browser's own way (a new tab, a window) stays where the router does not follow; the
    // test page then stops it, as it cannot open one.
    let browserFollows = false;
    const watch = (event: Event) => {
      browserFollows = !event.defaultPrevented;
      event.preventDefault();
    };
    window.addEventListener("click", watch);
    fireEvent.click(link, click);
    window.removeEventListener("click", watch);
    expect(navigate.mock.calls).toEqual(followed ? [[{ href: "/documents/invoice/edit/7" }]] : []);
    expect(browserFollows).toBe(!followed);
  });
});
