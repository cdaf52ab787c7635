import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";
import type { SendDocumentEmailDialog as DialogComponent } from "./SendDocumentEmailDialog";

const server = startMswServer();
vi.setConfig({ testTimeout: 20_000 });

let SendDocumentEmailDialog: typeof DialogComponent;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ SendDocumentEmailDialog } = await import("./SendDocumentEmailDialog"));
});

const templates = [
  { id: "1", name: "Standard" },
  { id: "2", name: "Friendly" },
];

describe("SendDocumentEmailDialog", () => {
  it("keeps the text of the template chosen last when an earlier choice answers later", async () => {
    // The friendly template's text is held back until the test lets it go.
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    let heldAnswered = false;
    server.use(
      http.get(`${testApiOrigin}/api/v1/documents/7/email-context`, async ({ request }) => {
        const templateId = new URL(request.url).searchParams.get("templateId") ?? "";
        if (templateId === "2") {
          await held;
          heldAnswered = true;
        }
        const name = templates.find((template) => template.id === templateId)?.name ?? "Default";
        return HttpResponse.json({
          to: "buyer@example.com",
          subject: `${name} subject`,
          body: `<p>${name} body</p>`,
          emailTemplateId: "1",
          templates,
        });
      }),
    );
    renderWithClient(<SendDocumentEmailDialog show onHide={vi.fn()} documentType="invoice" documentId="7" />);
    const select = await screen.findByRole("combobox", { name: "Email template" });
    const subject = screen.getByRole("textbox", { name: "Subject" });
    await waitFor(() => expect(subject).toHaveValue("Default subject"));

    fireEvent.change(select, { target: { value: "2" } });
    fireEvent.change(select, { target: { value: "1" } });
    await waitFor(() => expect(subject).toHaveValue("Standard subject"));
    release();
    await waitFor(() => expect(heldAnswered).toBe(true));
    // Let the late answer reach the dialog: a few turns of the event loop, no timed wait.
    for (let turn = 0; turn < 5; turn += 1) await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(select).toHaveValue("1");
    expect(subject).toHaveValue("Standard subject");
  });

  it("refuses a To that is not an e-mail address under the field, sending nothing", async () => {
    let sends = 0;
    server.use(
      http.get(`${testApiOrigin}/api/v1/documents/7/email-context`, () =>
        HttpResponse.json({ to: "buyer@example.com", subject: "Invoice", body: "<p>B</p>", templates: [] }),
      ),
      http.post(`${testApiOrigin}/api/v1/documents/7/email`, () => {
        sends += 1;
        return HttpResponse.json({});
      }),
    );
    renderWithClient(<SendDocumentEmailDialog show onHide={vi.fn()} documentType="invoice" documentId="7" />);
    const to = await screen.findByRole("textbox", { name: /^To/ });
    fireEvent.change(to, { target: { value: "not-an-email" } });
    fireEvent.click(screen.getByRole("button", { name: "Send" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("“not-an-email” is not an e-mail address.");
    expect(to).toHaveAttribute("aria-invalid", "true");
    for (let turn = 0; turn < 5; turn += 1) await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(sends).toBe(0);
  });
});
