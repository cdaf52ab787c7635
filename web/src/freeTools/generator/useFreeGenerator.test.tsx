import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { UserSettings } from "../../foundation/preferences/userSettingsSchema";
import { findGenerator } from "../frame/catalogue";
import { useFreeGenerator } from "./useFreeGenerator";

const apiFetch = vi.hoisted(() => vi.fn<(path: string, init?: RequestInit) => Promise<Response>>());
vi.mock("../../foundation/api/apiFetch", () => ({ apiFetch }));
const saveBlob = vi.hoisted(() => vi.fn());
vi.mock("../../foundation/ui/downloadFile", () => ({ saveBlob }));
const settings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../../foundation/preferences/userSettings", () => ({ getUserSettings: () => settings.current }));

afterEach(() => {
  apiFetch.mockReset();
  saveBlob.mockReset();
  settings.current = null;
});

type Answer = () => Promise<Response>;
const json = (status: number, body: unknown) => async () =>
  new Response(JSON.stringify(body), { status, headers: { "Content-Type": "application/json" } });
const text = (status: number, body: string) => async () => new Response(body, { status });
const unreachable: Answer = async () => {
  throw new TypeError("Failed to fetch");
};

function renderGenerator(documentAnswer: Answer, options: Answer = json(500, {})) {
  apiFetch.mockImplementation((path) => (path === "/api/v1/free/options" ? options() : documentAnswer()));
  const client = new QueryClient();
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>{children}</QueryClientProvider>
  );
  const rendered = renderHook(() => useFreeGenerator(findGenerator("invoice")), { wrapper });
  act(() => rendered.result.current.setLine(0, { description: "Survey", unitPrice: "100" }));
  return rendered;
}

describe("preview failures", () => {
  it.each([
    [
      "a refusal with an error text",
      json(422, { error: "That title is too long." }),
      "That title is too long.",
    ],
    ["a refusal without JSON", text(502, "Bad gateway"), "That did not work. Try again in a moment."],
    [
      "a refusal without an error text",
      json(500, { message: "x" }),
      "That did not work. Try again in a moment.",
    ],
    ["no answer", unreachable, "We could not reach the server to draw your invoice."],
  ])("%s shows %j and leaves the document alone", async (_, answer, message) => {
    const { result } = renderGenerator(answer);
    act(() => result.current.openPreview());
    await waitFor(() => expect(result.current.previewState).toBe("error"));
    expect(result.current.error).toBe(message);
    expect(result.current.lines[0]).toMatchObject({ description: "Survey", unitPrice: "100" });
  });

  it("sends the preview as JSON asked by script, and a success clears the error", async () => {
    const { result } = renderGenerator(text(200, "<html><body>Drawn</body></html>"));
    act(() => result.current.openPreview());
    await waitFor(() => expect(result.current.previewState).toBe("ready"));
    expect(result.current.previewHtml).toContain("Drawn");
    const [path, init] = apiFetch.mock.calls.find(([called]) => called.endsWith("/preview-html")) ?? [];
    expect(path).toBe("/api/v1/free/invoice/preview-html");
    expect(init?.headers).toEqual({
      "Content-Type": "application/json",
      "X-Requested-With": "XMLHttpRequest",
    });
    expect(JSON.parse(String(init?.body)).lines).toHaveLength(1);
  });

  it("drops an answer that comes after a later preview's", async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    let staleRead = false;
    const stale: Answer = async () => {
      await held;
      const text = async () => {
        staleRead = true;
        return "<p>Stale drawing</p>";
      };
      return { ok: true, status: 200, text } as unknown as Response;
    };
    const answers = [stale, text(200, "<p>Second visit</p>")];
    const { result } = renderGenerator(async () => (answers.shift() ?? unreachable)());
    act(() => result.current.openPreview());
    act(() => result.current.closePreview());
    act(() => result.current.openPreview());
    await waitFor(() => expect(result.current.previewHtml).toBe("<p>Second visit</p>"));
    release();
    await waitFor(() => expect(staleRead).toBe(true));
    // What follows the read is promise callbacks only: one task later they have all run.
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(result.current.previewHtml).toBe("<p>Second visit</p>");
    expect(result.current.previewState).toBe("ready");
  });
});

describe("download", () => {
  it.each([
    ["a refusal with an error text", json(503, { error: "Resting." }), "Resting."],
    ["a refusal without JSON", text(500, "oops"), "That did not work. Try again in a moment."],
    ["no answer", unreachable, "We could not reach the server to make your PDF."],
  ])("%s answers false with %j", async (_, answer, message) => {
    const { result } = renderGenerator(answer);
    let saved: boolean | undefined;
    await act(async () => {
      saved = await result.current.download();
    });
    expect(saved).toBe(false);
    expect(result.current.error).toBe(message);
    expect(result.current.downloading).toBe(false);
    expect(saveBlob).not.toHaveBeenCalled();
  });

  it("saves the PDF under the document number", async () => {
    const { result } = renderGenerator(async () => new Response("%PDF-1.7", { status: 200 }));
    let saved: boolean | undefined;
    await act(async () => {
      saved = await result.current.download();
    });
    expect(saved).toBe(true);
    expect(saveBlob).toHaveBeenCalledWith(expect.objectContaining({ size: 8 }), "INV-0001.pdf");
  });
});

describe("options", () => {
  it("leaves the lists empty without a message when the options cannot be read", async () => {
    const { result } = renderGenerator(unreachable, text(200, "not json"));
    await waitFor(() => expect(apiFetch).toHaveBeenCalledWith("/api/v1/free/options"));
    expect(result.current).toMatchObject({ templates: [], layouts: [], samples: [], error: null });
  });

  it("after a sample, a colour choice forgets the sample", async () => {
    const sample = {
      name: "shop",
      label: "Shop",
      preview: null,
      icon: null,
      layout: "compact",
      template: "modern",
      notes: "Thanks",
      lines: [{ description: "Mug", unitPrice: "8.50" }],
    };
    const { result } = renderGenerator(unreachable);
    act(() => result.current.applySample(sample, true));
    expect(result.current).toMatchObject({
      sample: "shop",
      meta: { layout: "compact", template: "modern", notes: "Thanks" },
    });
    expect(result.current.lines).toEqual([
      { description: "Mug", quantity: "1", unitPrice: "8.50", taxPercentage: "0" },
    ]);
    act(() => result.current.setMeta({ template: "vivid" }));
    expect(result.current.sample).toBe("");
    act(() => result.current.removeLine(0));
    expect(result.current.lines).toEqual([
      { description: "", quantity: "1", unitPrice: "", taxPercentage: "0" },
    ]);
  });
});

describe("numbers as typed", () => {
  const pdf = async () => new Response("%PDF-1.7", { status: 200 });

  it("reads 12,50 in a comma format as twelve and a half, in the total and in the PDF asked for", async () => {
    settings.current = { separatorDecimal: ",", separatorThousand: "." };
    const { result } = renderGenerator(pdf);
    act(() => result.current.setLine(0, { unitPrice: "12,50", quantity: "3" }));
    expect(result.current.totals.subtotal).toBe(37.5);
    await act(async () => {
      await result.current.download();
    });
    const [, init] = apiFetch.mock.calls.find(([called]) => called.endsWith("/pdf")) ?? [];
    expect(JSON.parse(String(init?.body)).lines[0]).toMatchObject({ unitPrice: "12.50", quantity: "3" });
    expect(saveBlob).toHaveBeenCalled();
  });

  it("makes no PDF while a number is not understood, and says why", async () => {
    const { result } = renderGenerator(pdf);
    act(() => result.current.setLine(0, { unitPrice: "12,50", quantity: "3" }));
    let saved: boolean | undefined;
    await act(async () => {
      saved = await result.current.download();
    });
    expect(saved).toBe(false);
    expect(result.current.error).toBe("Enter a number, for example 1,250.50.");
    expect(apiFetch.mock.calls.some(([called]) => called.endsWith("/pdf"))).toBe(false);
    expect(saveBlob).not.toHaveBeenCalled();
  });
});
