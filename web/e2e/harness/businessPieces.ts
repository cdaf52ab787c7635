// Pieces without a page of their own, mounted by the end-to-end specs into a page of the built
// client: the safety base's HTML views and links, and the HSN/SAC picker.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, type ReactElement } from "react";
import { createRoot, type Root } from "react-dom/client";
import { openSafeLink } from "../../src/foundation/safety/openSafeLink";
import { SafeHtml } from "../../src/foundation/safety/SafeHtml";
import { SandboxedHtml } from "../../src/foundation/safety/SandboxedHtml";
import { HsnCodePicker } from "../../src/shared/hsn/HsnCodePicker";

let root: Root | null = null;

/** Shows one element in a container of its own at the top of the page, replacing the last one. */
function mount(element: ReactElement): void {
  let holder = document.getElementById("harness-piece");
  if (holder === null) {
    holder = document.createElement("div");
    holder.id = "harness-piece";
    document.body.prepend(holder);
  }
  root ??= createRoot(holder);
  root.render(element);
}

function showHsnPicker(): void {
  const client = new QueryClient();
  let value = "";
  const render = () =>
    mount(
      createElement(
        QueryClientProvider,
        { client },
        createElement(HsnCodePicker, {
          id: "harness-hsn",
          value,
          onChange: (code: string) => {
            value = code;
            render();
          },
        }),
      ),
    );
  render();
}

export const businessPieces = {
  showSafeHtml: (html: string) => mount(createElement(SafeHtml, { html, profile: "layout" })),
  showSandboxedHtml: (html: string) =>
    mount(createElement(SandboxedHtml, { html, title: "Hostile mail", remoteContent: false })),
  showHsnPicker,
  openSafeLink: (address: string) => openSafeLink(address),
};
