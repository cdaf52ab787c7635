import { fireEvent, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse, type JsonBodyType } from "msw";
import type { ReactElement } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../test/mswServer";
import { holdWrites, pressTwice, settlePresses } from "../test/pressTwice";

/**
 * One press sends one request, for the presses the browser flow (e2e/app/onePress.spec.ts) does
 * not reach: each part is drawn as the app holds it, its control pressed twice before React can
 * draw anything in between while the service holds its answer, and the writes counted.
 * src/app/onePressCoverage.test.ts reads the `source` of each case.
 */

const server = startMswServer();
vi.setConfig({ testTimeout: 20_000 });

type PressCase = {
  name: string;
  /** The file whose press this is. */
  source: string;
  /** The service's answers to what the part reads before it can be pressed, by path. */
  reads?: Record<string, JsonBodyType>;
  /** The part, loaded after the service's address is set, and the route it needs. */
  open: () => Promise<ReactElement | { ui: ReactElement; route: { path: string; at: string } }>;
  /** Fills what the press needs and gives the control to press twice. */
  reach: () => Promise<HTMLElement>;
  /** Two clicks, or two submits of the control's form (Enter). */
  press?: "click" | "submit";
  write: { method: string; path: RegExp };
};

const type = (label: string | RegExp, value: string) =>
  fireEvent.change(screen.getByLabelText(label), { target: { value } });
const button = (name: string | RegExp) => screen.findByRole("button", { name });
const done = () => Promise.resolve();

const cases: PressCase[] = [
  {
    name: "Send request of a feature request",
    source: "src/settings/support/FeatureRequestPage.tsx",
    open: async () => {
      const { FeatureRequestPage } = await import("../settings/support/FeatureRequestPage");
      return { ui: <FeatureRequestPage />, route: { path: "/feature-request", at: "/feature-request" } };
    },
    reach: async () => {
      const send = await button("Send request");
      type(/Subject/, "Dark mode");
      type(/Description/, "For late evenings.");
      return send;
    },
    press: "submit",
    write: { method: "POST", path: /^\/api\/v1\/feature-request$/ },
  },
  {
    name: "Send invitation to a friend",
    source: "src/settings/support/TellAFriendPage.tsx",
    reads: { "/api/v1/tell-a-friend": { senderAddress: "owner@example.com" } },
    open: async () => {
      const { TellAFriendPage } = await import("../settings/support/TellAFriendPage");
      return <TellAFriendPage />;
    },
    reach: async () => {
      const send = await button("Send invitation");
      type(/Friend's email/, "friend@example.com");
      type(/Message/, "Have a look.");
      return send;
    },
    write: { method: "POST", path: /^\/api\/v1\/tell-a-friend$/ },
  },
  {
    name: "Send request of a custom design",
    source: "src/settings/designRequest/CustomDesignRequestForm.tsx",
    reads: { "/api/v1/helpdesk/form-options": { prefillEmail: "owner@example.com", prefillName: "Owner" } },
    open: async () => {
      const { CustomDesignRequestForm } = await import("../settings/designRequest/CustomDesignRequestForm");
      return <CustomDesignRequestForm />;
    },
    reach: async () => {
      await screen.findByDisplayValue("owner@example.com");
      type(/What do you need/, "Our logo at the top right.");
      return button("Send request");
    },
    write: { method: "POST", path: /^\/api\/v1\/helpdesk\/tickets$/ },
  },
  {
    name: "Sync tariffs of a team",
    source: "src/projects/teams/TariffSyncButton.tsx",
    open: async () => {
      const { TariffSyncButton } = await import("../projects/teams/TariffSyncButton");
      return <TariffSyncButton memberIds={["4", "5"]} accountId={null} projectId="9" />;
    },
    reach: () => button("Sync tariffs"),
    write: { method: "POST", path: /^\/api\/v1\/project-tariff\/team-sync$/ },
  },
  {
    name: "Approve on the customer's behalf",
    source: "src/projects/approvals/ApprovalDecisionCard.tsx",
    open: async () => {
      const { ApprovalDecisionCard } = await import("../projects/approvals/ApprovalDecisionCard");
      return <ApprovalDecisionCard approvalId="3" onDone={done} />;
    },
    reach: () => button("Approve"),
    write: { method: "POST", path: /^\/api\/v1\/project-approvals\/3\/decision$/ },
  },
  {
    name: "Approve all selected timesheets",
    source: "src/projects/approvals/ApprovalBulkCard.tsx",
    open: async () => {
      const { ApprovalBulkCard } = await import("../projects/approvals/ApprovalBulkCard");
      const timesheets = [{ id: "7", projectName: "Garden", date: "2026-03-02", time: "2:00" }];
      return <ApprovalBulkCard approvalId="3" timesheets={timesheets} onDone={done} />;
    },
    reach: async () => {
      fireEvent.click(await screen.findByLabelText("Select all"));
      return button("Approve all selected");
    },
    write: { method: "POST", path: /^\/api\/v1\/project-approvals\/3\/approve-all$/ },
  },
  {
    name: "Generate invoice from an approval",
    source: "src/projects/approvals/ApprovalInvoiceOptions.tsx",
    reads: { "/api/v1/project-approvals/invoice-options": {} },
    open: async () => {
      const { ApprovalInvoiceOptions } = await import("../projects/approvals/ApprovalInvoiceOptions");
      return <ApprovalInvoiceOptions approvalId="3" onRedirect={vi.fn()} />;
    },
    reach: () => button("Generate invoice"),
    write: { method: "POST", path: /^\/api\/v1\/project-approvals\/3\/invoice$/ },
  },
  {
    name: "Send approval email",
    source: "src/projects/approvals/ApprovalDetailPage.tsx",
    reads: {
      "/api/v1/project-approvals/3": {
        approval: { id: 3, name: "March", sendTo: "client@example.com", approvalStatus: "new" },
        timesheets: [],
      },
    },
    open: async () => {
      const { ApprovalDetailPage } = await import("../projects/approvals/ApprovalDetailPage");
      return <ApprovalDetailPage approvalId="3" />;
    },
    reach: () => button("Send approval email"),
    write: { method: "POST", path: /^\/api\/v1\/project-approvals\/3\/send-email$/ },
  },
  {
    name: "Send a verification code",
    source: "src/foundation/account/VerificationCodeRequest.tsx",
    open: async () => {
      const { VerificationCodeRequest } = await import("../foundation/account/VerificationCodeRequest");
      return (
        <VerificationCodeRequest
          info={undefined}
          body={{ purpose: "email" }}
          label="Send code"
          onSent={done}
        />
      );
    },
    reach: () => button("Send code"),
    write: { method: "POST", path: /^\/api\/v1\/send-verification-code$/ },
  },
  {
    name: "Mark all notifications read",
    source: "src/foundation/account/NotificationsPage.tsx",
    reads: {
      "/api/v1/notifications": {
        notifications: [
          {
            id: 1,
            isRead: false,
            notificationType: "info",
            module: "sales",
            createdOn: "2026-03-02 10:00",
            notification: "Invoice INV-1 was paid",
          },
        ],
        unreadCount: 1,
      },
    },
    open: async () => {
      const { NotificationsPage } = await import("../foundation/account/NotificationsPage");
      return <NotificationsPage />;
    },
    reach: () => button("Mark all read"),
    write: { method: "POST", path: /^\/api\/v1\/notifications\/mark-all-read$/ },
  },
];

beforeEach(() => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
});

describe("one request for a double press", () => {
  it.each(cases)("$name", async (pressCase) => {
    server.use(
      ...Object.entries(pressCase.reads ?? {}).map(([path, answer]) =>
        http.get(`${testApiOrigin}${path}`, () => HttpResponse.json(answer)),
      ),
    );
    const { renderInApp } = await import("../test/renderInApp");
    const opened = await pressCase.open();
    if ("ui" in opened) await renderInApp(opened.ui, opened.route);
    else await renderInApp(opened);
    const control = await pressCase.reach();
    await waitFor(() => expect(control).toBeEnabled());

    const held = holdWrites(server);
    pressTwice(control, pressCase.press);
    await waitFor(() => expect(held.writes.length, "the first press reaches the service").toBeGreaterThan(0));
    await settlePresses();
    const { method, path } = pressCase.write;
    expect(held.writes.filter((write) => write.method === method && path.test(write.path))).toHaveLength(1);
    held.release();
  });
});
