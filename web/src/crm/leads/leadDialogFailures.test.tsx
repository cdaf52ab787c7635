import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";
import type { ToastProvider as ToastProviderType } from "../../foundation/ui/ToastProvider";
import type { Lead } from "../api/leads";
import type { LeadConvertDialog as LeadConvertDialogType } from "./LeadConvertDialog";
import type { LeadEditorDialog as LeadEditorDialogType } from "./LeadEditorDialog";

const server = startMswServer();
vi.setConfig({ testTimeout: 20_000 });
const api = (path: string) => `${testApiOrigin}${path}`;

let LeadConvertDialog: typeof LeadConvertDialogType;
let LeadEditorDialog: typeof LeadEditorDialogType;
let ToastProvider: typeof ToastProviderType;

beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ LeadConvertDialog } = await import("./LeadConvertDialog"));
  ({ LeadEditorDialog } = await import("./LeadEditorDialog"));
  ({ ToastProvider } = await import("../../foundation/ui/ToastProvider"));
  server.use(
    http.get(api("/api/v1/me/settings"), () => HttpResponse.json({}, { status: 404 })),
    http.get(api("/api/v1/crm/pipelines"), () => HttpResponse.json({ pipelines: [] })),
    http.get(api("/api/v1/contacts/form-options"), () => HttpResponse.json({ leadSources: [] })),
  );
});

const lead: Lead = {
  id: "3",
  firstName: "Priya",
  lastName: "Nair",
  company: "",
  email: "priya@example.com",
  phone: "",
  displayName: "Priya Nair",
  source: "",
  score: 10,
  scorePinned: false,
  scoreReasons: [],
  status: "new",
  convertedAccountId: null,
  canConvert: true,
  notes: "",
};

const refused = (errors: Record<string, string[]>) =>
  HttpResponse.json({ message: "Validation failed.", errors }, { status: 422 });

describe("a refused lead change shows its message in the dialog", () => {
  it("a conversion refused on a field the dialog does not show", async () => {
    server.use(
      http.post(api("/api/v1/crm/leads/3/convert"), () =>
        refused({ lead: ["This lead has already been converted."] }),
      ),
    );
    const onClose = vi.fn();
    renderWithClient(
      <ToastProvider>
        <LeadConvertDialog lead={lead} onClose={onClose} />
      </ToastProvider>,
    );
    await userEvent.click(screen.getByRole("button", { name: "Convert" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("This lead has already been converted.");
    expect(onClose).not.toHaveBeenCalled();
  });

  it("a new lead refused on its status, which the new-lead form does not show", async () => {
    server.use(http.post(api("/api/v1/crm/leads"), () => refused({ status: ["Choose a known status."] })));
    renderWithClient(
      <ToastProvider>
        <LeadEditorDialog lead={null} onClose={() => undefined} />
      </ToastProvider>,
    );
    await userEvent.type(screen.getByLabelText("Last name"), "Twice");
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("Choose a known status.");
  });

  it("an existing lead refused on its status shows it at the Status field", async () => {
    server.use(http.put(api("/api/v1/crm/leads/3"), () => refused({ status: ["Choose a known status."] })));
    renderWithClient(
      <ToastProvider>
        <LeadEditorDialog lead={lead} onClose={() => undefined} />
      </ToastProvider>,
    );
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(await screen.findByText("Choose a known status.")).toHaveClass("field-error");
  });
});
