import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { PdfPreviewModal } from "./PdfPreviewModal";

// The drawn pages: two canvases, as the page renderer leaves them.
vi.mock("./pdfPages", () => ({
  renderPdfPages: (_url: string, container: HTMLElement) => {
    for (const number of [1, 2]) {
      const canvas = document.createElement("canvas");
      canvas.className = "qv-pdf-page";
      canvas.setAttribute("aria-label", `Page ${number}`);
      container.append(canvas);
    }
    return Promise.resolve(2);
  },
}));

const url = "blob:app://localhost/preview-1";

function setViewer(builtIn: boolean, shell: boolean) {
  Object.defineProperty(navigator, "pdfViewerEnabled", { value: builtIn, configurable: true });
  if (shell) window.__KESTRANE_SHELL__ = true;
  else delete window.__KESTRANE_SHELL__;
}

beforeEach(() => {
  vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
  vi.spyOn(HTMLCanvasElement.prototype, "toDataURL").mockReturnValue("data:image/png;base64,AAAA");
});
afterEach(() => {
  vi.restoreAllMocks();
  setViewer(false, false);
});

describe("PdfPreviewModal", () => {
  it("shows the PDF in the browser's viewer, with a fallback and a footer download named preview.pdf", () => {
    setViewer(true, false);
    render(<PdfPreviewModal url={url} title="" onClose={vi.fn()} />);
    const dialog = screen.getByRole("dialog", { name: "PDF Preview" });
    const object = dialog.querySelector("object.qv-pdf-preview-object");
    expect(object?.getAttribute("data")).toBe(url);
    expect(object?.textContent).toContain("Your browser cannot display the PDF inline.");
    const fallback = within(object as HTMLElement).getByRole("link", { name: "Download PDF" });
    const footer = within(dialog.querySelector(".modal-footer") as HTMLElement).getByRole("link", {
      name: "Download",
    });
    for (const link of [fallback, footer]) {
      expect(link.getAttribute("href")).toBe(url);
      expect(link.getAttribute("download")).toBe("preview.pdf");
    }
    expect(screen.queryByRole("button", { name: "Print" })).toBeNull();
  });

  it("in the desktop window draws the pages, saves through a download link and prints the drawn pages", async () => {
    setViewer(true, true);
    const print = vi.spyOn(window, "print").mockImplementation(() => {
      // While the print runs, the page prints only the drawn pages.
      expect(document.documentElement).toHaveClass("qv-pdf-printing");
      expect(document.querySelectorAll(".qv-pdf-print img")).toHaveLength(2);
    });
    render(<PdfPreviewModal url={url} title="Invoice INV-1" onClose={vi.fn()} />);
    const dialog = screen.getByRole("dialog", { name: "Invoice INV-1" });
    await waitFor(() => expect(dialog.querySelectorAll("canvas.qv-pdf-page")).toHaveLength(2));
    expect(within(dialog).getByRole("link", { name: "Download" }).getAttribute("download")).toBe(
      "preview.pdf",
    );

    // A double press prints once: the second press comes before the first print has started.
    const printButton = within(dialog).getByRole("button", { name: "Print" });
    fireEvent.click(printButton);
    fireEvent.click(printButton);
    await waitFor(() => expect(print).toHaveBeenCalledTimes(1));
    await act(() => new Promise((resolve) => window.setTimeout(resolve, 0)));
    expect(print).toHaveBeenCalledTimes(1);
    // The print is over when the dialog closes, "afterprint" or not (a cancelled dialog of the
    // desktop window sends none): the page prints its whole self again.
    expect(document.documentElement).not.toHaveClass("qv-pdf-printing");
    expect(document.querySelector(".qv-pdf-print")).toBeNull();
    act(() => void window.dispatchEvent(new Event("afterprint")));

    // Once that print is over, the next press prints again.
    fireEvent.click(printButton);
    await waitFor(() => expect(print).toHaveBeenCalledTimes(2));
  });
});
