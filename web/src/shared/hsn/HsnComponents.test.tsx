import { fireEvent, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";
import type { HsnCodePicker as PickerComponent } from "./HsnCodePicker";
import type { HsnRateHint as HintComponent } from "./HsnRateHint";

const server = startMswServer();
const api = (path: string) => `${testApiOrigin}${path}`;
// The first render of a test file loads the select and the floating kit, which takes a while.
vi.setConfig({ testTimeout: 20_000 });

let HsnCodePicker: typeof PickerComponent;
let HsnRateHint: typeof HintComponent;
let requests: string[];
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ HsnCodePicker } = await import("./HsnCodePicker"));
  ({ HsnRateHint } = await import("./HsnRateHint"));
  requests = [];
  server.events.removeAllListeners();
  server.events.on("request:start", ({ request }) => {
    const url = new URL(request.url);
    requests.push(`${url.pathname}${url.search}`);
  });
});

const directory = {
  imported: true,
  goods: {
    "8471": "Automatic data processing machines",
    "84713010": "Personal computers",
    "6109": "T-shirts",
  },
  services: { "998313": "IT consulting" },
};

describe("HsnCodePicker", () => {
  it("ranks a loaded directory in memory, so typing sends no request", async () => {
    server.use(http.get(api("/api/v1/gst/hsn-directory"), () => HttpResponse.json(directory)));
    renderWithClient(<HsnCodePicker id="hsn" value="" onChange={vi.fn()} />);
    await waitFor(() => expect(requests).toContain("/api/v1/gst/hsn-directory"));
    await new Promise((resolve) => setTimeout(resolve, 50));
    const before = requests.length;
    const field = screen.getByRole("combobox");
    fireEvent.focus(field);
    for (const text of ["8", "84", "847", "8471"]) fireEvent.change(field, { target: { value: text } });
    expect(await screen.findByText("Personal computers")).toBeInTheDocument();
    expect(screen.getAllByText("HSN").length).toBeGreaterThan(0);
    fireEvent.change(field, { target: { value: "consult" } });
    expect(await screen.findByText("SAC")).toBeInTheDocument();
    expect(requests.slice(before)).toEqual([]);
  });

  it("falls back to the service's search and then says the directory is unavailable", async () => {
    server.use(
      http.get(api("/api/v1/gst/hsn-directory"), () =>
        HttpResponse.json({ imported: false, goods: {}, services: {} }),
      ),
      http.get(api("/api/v1/gst/hsn-codes"), () => HttpResponse.json({ imported: false, codes: [] })),
    );
    renderWithClient(<HsnCodePicker value="" onChange={vi.fn()} />);
    const field = screen.getByRole("combobox");
    fireEvent.focus(field);
    fireEvent.change(field, { target: { value: "9954" } });
    expect(await screen.findByText("HSN/SAC directory unavailable — type your code")).toBeInTheDocument();
    expect(requests).toContain("/api/v1/gst/hsn-codes?q=9954");
  });

  it("takes a typed code that the directory lacks, trimmed", async () => {
    server.use(http.get(api("/api/v1/gst/hsn-directory"), () => HttpResponse.json(directory)));
    const onChange = vi.fn();
    renderWithClient(<HsnCodePicker value="" onChange={onChange} />);
    await waitFor(() => expect(requests).toContain("/api/v1/gst/hsn-directory"));
    const user = userEvent.setup();
    await user.click(screen.getByRole("combobox"));
    await user.keyboard("99999 ");
    const create = await screen.findByText(/^Use code/);
    expect(create.textContent).toBe('Use code "99999 "');
    fireEvent.click(create);
    expect(onChange).toHaveBeenCalledWith("99999");
  });
});

const rateAnswer = (fields: Record<string, unknown>) => ({
  imported: true,
  found: true,
  rate: "18",
  options: [{ rate: "18", description: "Computers", excludes: null }],
  inherited: false,
  matchedDigits: 4,
  matchedPrefix: "8471",
  matchedDescription: "Automatic data processing machines",
  ...fields,
});

describe("HsnRateHint", () => {
  it("asks nothing and shows nothing for a code of 3 characters", async () => {
    renderWithClient(<HsnRateHint code="847" />);
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(requests).toEqual([]);
    expect(document.body.textContent).toBe("");
  });

  it("shows an inherited rate with its level, source and guide sentences", async () => {
    server.use(
      http.get(api("/api/v1/gst/hsn-rate"), () =>
        HttpResponse.json(
          rateAnswer({
            inherited: true,
            options: [{ rate: "18", description: "Computers", excludes: "servers" }],
          }),
        ),
      ),
    );
    renderWithClient(<HsnRateHint code=" 84713010 " onDate="2026-12-01" />);
    expect(await screen.findByText("Suggested GST rate")).toBeInTheDocument();
    expect(requests).toEqual(["/api/v1/gst/hsn-rate?code=84713010&on=2026-12-01"]);
    expect(document.querySelector(".qv-hsn-rate-options")?.textContent).toBe(
      "18% Computers excluding servers",
    );
    expect(document.querySelector(".qv-hsn-rate-foot")?.textContent).toBe(
      "From heading 8471 (Automatic data processing machines) — this code has no entry of its own. A guide only — it does not set the tax code.",
    );
  });

  it("shows a rate that depends on the goods as a compact cue with its tooltip", async () => {
    server.use(
      http.get(api("/api/v1/gst/hsn-rate"), () =>
        HttpResponse.json(
          rateAnswer({
            rate: null,
            matchedPrefix: "6109",
            options: [
              { rate: "18", description: "Above ₹1,000", excludes: null },
              { rate: "5", description: "Up to ₹1,000", excludes: null },
              { rate: "5.00", description: "Hand-made", excludes: null },
            ],
          }),
        ),
      ),
    );
    renderWithClient(<HsnRateHint code="6109" compact />);
    const cue = await screen.findByText("GST 5% or 18%?");
    fireEvent.focus(cue);
    expect(
      await screen.findByText("From 6109. A guide only — it does not set the tax code."),
    ).toBeInTheDocument();
    expect(document.querySelector(".qv-hsn-rate-tip")).not.toBeNull();
  });

  it.each([[{ imported: false }], [{ found: false }], [{ options: [] }]])(
    "shows nothing for an answer %j",
    async (fields) => {
      server.use(http.get(api("/api/v1/gst/hsn-rate"), () => HttpResponse.json(rateAnswer(fields))));
      renderWithClient(<HsnRateHint code="8471" />);
      await waitFor(() => expect(requests.length).toBe(1));
      await new Promise((resolve) => setTimeout(resolve, 50));
      expect(document.querySelector(".qv-hsn-rate")).toBeNull();
    },
  );
});
