import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { http, HttpResponse, type JsonBodyType } from "msw";
import type { ReactElement } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { newProductReads, sampleProfile } from "../test/editorFixtures";
import { startMswServer, testApiOrigin } from "../test/mswServer";
import { holdWrites, pressTwice, settlePresses } from "../test/pressTwice";

/**
 * One press sends one request, for the presses the browser flow (e2e/app/onePress.spec.ts) does
 * not reach: each part is drawn as the app holds it, its control pressed twice before React can
 * draw anything in between while the service holds its answer, and the writes counted.
 * src/app/onePressCoverage.test.ts reads the `source` of each case.
 */

const server = startMswServer();
// Whole editor pages drawn one after another: a limit that holds on a loaded two-core machine.
vi.setConfig({ testTimeout: 60_000 });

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
  /** For a press that asks first: answers the question once, after both presses. */
  confirm?: () => Promise<void>;
  /** Two clicks, two submits of the control's form (Enter), or the case's own press. */
  press?: "click" | "submit" | ((control: HTMLElement) => void);
  write: { method: string; path: RegExp };
};

const type = (label: string | RegExp, value: string) =>
  fireEvent.change(screen.getByLabelText(label), { target: { value } });
const button = (name: string | RegExp) => screen.findByRole("button", { name });
const done = () => Promise.resolve();
const movePreview = {
  cutoverDate: "2026-01-01",
  accounts: [],
  chart: [],
  invoices: [],
  bills: [],
  canMove: true,
};
const openMove = async () => {
  const { QuickbooksMovePage } = await import("../settings/quickbooks/QuickbooksMovePage");
  return <QuickbooksMovePage />;
};
const csv = () => new File(["Vendor,Amount\n"], "bills.csv", { type: "text/csv" });
const pick = (file: File) => (control: HTMLElement) =>
  fireEvent.change(control, { target: { files: [file] } });

const connectorReads = {
  "/api/v1/integration-connectors/jira": {
    integrationType: "jira",
    label: "Jira",
    isActive: true,
    isValidated: true,
    config: { projectKey: "OPS" },
  },
  "/api/v1/extensions": { integrations: [] },
};
const openConnector = async () => {
  const { IntegrationConnectorForm } = await import("../settings/integrations/IntegrationConnectorForm");
  const route = { path: "/settings/integrations/$type", at: "/settings/integrations/jira" };
  return { ui: <IntegrationConnectorForm />, route };
};

const importConfig = {
  pageTitle: "Products",
  exportSampleUrl: "/api/v1/import/products/sample",
  fieldName: "file",
  inspectUrl: "/api/v1/import/products/inspect",
  fileUploadUrl: "/api/v1/import/products/upload",
  exchangeUrl: "/api/v1/import/products/exchange",
  columnHeaders: {},
};
const openImport = async () => {
  const { ImportWizard } = await import("../documents/import/ImportWizard");
  return <ImportWizard config={importConfig} />;
};
/** Walks the import to a step: the file picked (upload), its columns matched (match), read back (review). */
const importAt = async (step: "upload" | "match" | "review") => {
  fireEvent.click(await button("My file is ready"));
  pick(new File(["Name\nLamp\n"], "products.csv", { type: "text/csv" }))(
    screen.getByLabelText("Select file to upload"),
  );
  const next = await button("Continue");
  if (step === "upload") return next;
  const inspected = { headers: ["Name"], samples: [["Lamp"]], fields: { name: "Name" }, suggested: ["name"] };
  server.use(http.post(`${testApiOrigin}${importConfig.inspectUrl}`, () => HttpResponse.json(inspected)));
  fireEvent.click(next);
  const upload = await button("Upload and review");
  if (step === "match") return upload;
  const uploaded = { lastRow: { name: "Lamp" } };
  server.use(http.post(`${testApiOrigin}${importConfig.fileUploadUrl}`, () => HttpResponse.json(uploaded)));
  fireEvent.click(upload);
  return button("Import now");
};

const openEmailDesigner = async () => {
  const { EmailDesigner } = await import("../emailDesigner/editor/EmailDesigner");
  const design = { id: 5, name: "Welcome", designType: null, editorContent: undefined };
  const config = {
    labels: {},
    placeholders: {},
    companyTemplates: [],
    ownerContactEmail: "owner@example.com",
  };
  return (
    <EmailDesigner
      design={design}
      config={config}
      backUrl="/email-designs"
      onNavigate={vi.fn()}
      onSavedNew={vi.fn()}
    />
  );
};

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
  {
    name: "Save of the personal details",
    source: "src/foundation/account/PersonalDetailsForm.tsx",
    open: async () => {
      const { PersonalDetailsForm } = await import("../foundation/account/PersonalDetailsForm");
      return <PersonalDetailsForm profile={sampleProfile} />;
    },
    reach: async () => {
      type("Job title", "Owner");
      return button("Save");
    },
    press: "submit",
    write: { method: "PUT", path: /^\/api\/v1\/profile$/ },
  },
  {
    name: "Save of the preferences",
    source: "src/foundation/account/PreferencesForm.tsx",
    reads: { "/api/v1/me/settings": { values: {}, options: {} } },
    open: async () => {
      const { PreferencesForm } = await import("../foundation/account/PreferencesForm");
      return <PreferencesForm />;
    },
    reach: () => button("Save preferences"),
    write: { method: "PUT", path: /^\/api\/v1\/me\/settings$/ },
  },
  {
    name: "Save of a new company user",
    source: "src/settings/users/CompanyUserEditor.tsx",
    reads: { "/api/v1/company-users/form-options": { permissionMatrix: [] } },
    open: async () => {
      const { CreateCompanyUserPage } = await import("../settings/users/CreateCompanyUserPage");
      return <CreateCompanyUserPage />;
    },
    reach: async () => {
      const save = await button("Save");
      type(/Email/, "new.user@example.com");
      return save;
    },
    write: { method: "POST", path: /^\/api\/v1\/company-users$/ },
  },
  {
    name: "Create of an account from the document editor",
    source: "src/documents/editor/account/QuickAccountDialog.tsx",
    open: async () => {
      const { QuickAccountDialog } = await import("../documents/editor/account/QuickAccountDialog");
      const { emptyAddress } = await import("../documents/model/documentForm");
      const prefill = {
        name: "Acme Ltd",
        taxNumber: null,
        pan: null,
        billingAddress: emptyAddress,
        shippingAddress: null,
      };
      return (
        <QuickAccountDialog
          accountType="customer"
          countries={[{ value: "DE", label: "Germany" }]}
          prefill={prefill}
          onHide={vi.fn()}
          onAccountReady={vi.fn()}
        />
      );
    },
    reach: () => button("Create"),
    write: { method: "POST", path: /^\/api\/v1\/accounts$/ },
  },
  {
    name: "Create of a product from a document line",
    source: "src/documents/editor/grid/QuickProductDialog.tsx",
    open: async () => {
      const { QuickProductDialog } = await import("../documents/editor/grid/QuickProductDialog");
      const prefill = {
        name: "Desk lamp",
        description: null,
        price: "12.5",
        unitId: "1",
        taxCodeId: "21",
        hsnCode: null,
      };
      return (
        <QuickProductDialog
          isPurchase={false}
          taxCodes={[{ id: "21", label: "21 % VAT", code: "VAT21", percentage: 21 }]}
          units={[{ id: "1", code: "pcs", label: "Pieces" }]}
          taxTerm="VAT"
          isGst={false}
          prefill={prefill}
          onHide={vi.fn()}
          onProductReady={vi.fn()}
        />
      );
    },
    reach: () => button("Create"),
    write: { method: "POST", path: /^\/api\/v1\/products$/ },
  },
  {
    name: "Create of an account found by no tax number",
    source: "src/accounts/taxNumbers/AccountQuickCreateDialog.tsx",
    reads: { "/api/v1/accounts/form-options": { countries: [{ value: "DE", label: "Germany" }] } },
    open: async () => {
      const { AccountQuickCreateDialog } = await import("../accounts/taxNumbers/AccountQuickCreateDialog");
      return <AccountQuickCreateDialog role="customer" person={false} onHide={vi.fn()} />;
    },
    reach: async () => {
      fireEvent.change(await screen.findByLabelText(/Account name/), { target: { value: "Acme Ltd" } });
      return button("Create");
    },
    write: { method: "POST", path: /^\/api\/v1\/accounts$/ },
  },
  {
    name: "Create opportunity from a quote",
    source: "src/documents/editor/opportunity/QuoteOpportunityLink.tsx",
    reads: {
      "/api/v1/extensions": {
        integrations: [{ label: "CRM", integrationType: "crm", category: "app", isActive: true }],
      },
      "/api/v1/crm/opportunities/by-document/12": { opportunity: null },
    },
    open: async () => {
      const { QuoteOpportunityLink } = await import("../documents/editor/opportunity/QuoteOpportunityLink");
      return <QuoteOpportunityLink documentId="12" />;
    },
    reach: () => button("Create opportunity from quote"),
    write: { method: "POST", path: /^\/api\/v1\/crm\/opportunities\/from-document\/12$/ },
  },
  {
    name: "Save settings of an integration",
    source: "src/settings/integrations/IntegrationConnectorForm.tsx",
    reads: connectorReads,
    open: openConnector,
    reach: () => button("Save settings"),
    write: { method: "PUT", path: /^\/api\/v1\/integration-connectors\/jira$/ },
  },
  {
    name: "Sync now of an integration",
    source: "src/settings/integrations/IntegrationConnectorForm.tsx",
    reads: connectorReads,
    open: openConnector,
    reach: () => button("Sync now"),
    write: { method: "POST", path: /^\/api\/v1\/integration-connectors\/jira\/sync\/sync$/ },
  },
  {
    name: "Continue with a bills export",
    source: "src/finance/bills/import/ImportBillsPage.tsx",
    open: async () => {
      const { ImportBillsPage } = await import("../finance/bills/import/ImportBillsPage");
      return <ImportBillsPage />;
    },
    reach: async () => {
      fireEvent.click(await screen.findByRole("radio", { name: /History, as drafts/ }));
      pick(csv())(screen.getByLabelText("Bills export (CSV or Excel)"));
      return button("Continue");
    },
    write: { method: "POST", path: /^\/api\/v1\/purchases\/import-bills\/inspect$/ },
  },
  {
    name: "Pick of a store's logo",
    source: "src/pos/shop/form/StoreImageField.tsx",
    open: async () => {
      const { StoreImageField } = await import("../pos/shop/form/StoreImageField");
      const { uploadStoreImage } = await import("../pos/shop/api/stores");
      const upload = async (file: File) => {
        await uploadStoreImage("4", "siteLogo", file);
      };
      return <StoreImageField label="Logo" url={null} emptyText="No logo" disabled={false} upload={upload} />;
    },
    reach: () => screen.findByLabelText("Logo"),
    press: pick(new File(["logo"], "logo.png", { type: "image/png" })),
    write: { method: "POST", path: /^\/api\/v1\/stores\/4\/logo-upload$/ },
  },
  {
    name: "Send reminder of a quote",
    source: "src/documents/actions/QuoteReminderForm.tsx",
    reads: {
      "/api/v1/quotes/12/reminder-context": {
        to: "client@example.com",
        subject: "Our quote",
        message: "<p>A reminder.</p>",
        senderChoices: [{ value: "owner@example.com", label: "Owner" }],
      },
    },
    open: async () => {
      const { QuoteReminderForm } = await import("../documents/actions/QuoteReminderForm");
      return <QuoteReminderForm quoteId="12" onSent={done} />;
    },
    reach: () => button("Send reminder"),
    write: { method: "POST", path: /^\/api\/v1\/quotes\/12\/reminder$/ },
  },
  {
    name: "Create an approval without sending",
    source: "src/projects/approvals/ApprovalBuilder.tsx",
    reads: {
      "/api/v1/project-approvals/candidates": {
        rows: [{ id: 7, date: "2026-03-02", projectName: "Garden", minutes: 120 }],
      },
      "/api/v1/project-approvals/draft": {
        sendTo: "client@example.com",
        topic: "March",
        message: "<p>Hours</p>",
      },
    },
    open: async () => {
      const { ApprovalBuilder } = await import("../projects/approvals/ApprovalBuilder");
      return <ApprovalBuilder filter={{ accountId: "5" }} />;
    },
    reach: async () => {
      await screen.findByDisplayValue("client@example.com");
      return button("Create without sending");
    },
    write: { method: "POST", path: /^\/api\/v1\/project-approvals$/ },
  },
  {
    name: "Save product of a new product",
    source: "src/products/products/ProductCreatePage.tsx",
    reads: newProductReads,
    open: async () => {
      const { ProductCreatePage } = await import("../products/products/ProductCreatePage");
      return <ProductCreatePage manualNumber={false} />;
    },
    reach: async () => {
      const save = await button("Save product");
      type(/Product name/, "Desk lamp");
      return save;
    },
    press: "submit",
    write: { method: "POST", path: /^\/api\/v1\/products$/ },
  },
  {
    name: "Preview of the move from QuickBooks",
    source: "src/settings/quickbooks/QuickbooksMovePage.tsx",
    open: openMove,
    reach: () => button("Preview"),
    write: { method: "POST", path: /^\/api\/v1\/quickbooks\/cutover\/preview$/ },
  },
  {
    name: "Move my books from QuickBooks, confirmed once",
    source: "src/settings/quickbooks/QuickbooksMovePage.tsx",
    open: openMove,
    reach: async () => {
      server.use(
        http.post(`${testApiOrigin}/api/v1/quickbooks/cutover/preview`, () => HttpResponse.json(movePreview)),
      );
      fireEvent.click(await button("Preview"));
      return button("Move my books");
    },
    confirm: async () => {
      const dialog = await screen.findByRole("dialog");
      fireEvent.click(within(dialog).getByRole("button", { name: "Move my books" }));
    },
    write: { method: "POST", path: /^\/api\/v1\/quickbooks\/cutover$/ },
  },
  {
    name: "Create purchase from a received e-invoice",
    source: "src/reports/operations/PeppolReports.tsx",
    reads: {
      "/api/v1/report/peppol-inbound": {
        kpis: {},
        logs: [{ id: 31, action: "receive", transactionStatus: "success", hasData: true, documentId: null }],
      },
    },
    open: async () => {
      const { PeppolInboundReport } = await import("../reports/operations/PeppolReports");
      return <PeppolInboundReport />;
    },
    reach: () => button("Create purchase"),
    write: { method: "POST", path: /^\/api\/v1\/report\/peppol-inbound\/31\/create-purchase$/ },
  },
  {
    name: "Run accrual of leave, confirmed once",
    source: "src/projects/hr/leave/LeavePage.tsx",
    reads: {
      "/api/v1/hrm/leave-types": { leaveTypes: [{ id: 1, name: "Holiday", accrualRatePerPeriod: "2" }] },
      "/api/v1/hrm/leave-requests": { leaveRequests: [] },
      "/api/v1/hrm/leave-balances": { leaveBalances: [] },
      "/api/v1/hrm/public-holidays": { publicHolidays: [] },
      "/api/v1/hrm/employees": { employees: [] },
    },
    open: async () => {
      const { LeavePage } = await import("../projects/hr/leave/LeavePage");
      return <LeavePage />;
    },
    reach: () => button("Run accrual"),
    confirm: async () => {
      const dialog = await screen.findByRole("dialog");
      fireEvent.click(within(dialog).getByRole("button", { name: "Run accrual" }));
    },
    write: { method: "POST", path: /^\/api\/v1\/hrm\/leave-balances\/accrue$/ },
  },
  {
    name: "Create of a credit note from the chosen invoice",
    source: "src/documents/create/SourceDocumentPicker.tsx",
    reads: {
      "/api/v1/documents": {
        rows: [
          { id: 41, documentNumber: "INV-41", documentStatus: 2, accountName: "Acme Ltd", amountTotal: 100 },
        ],
      },
    },
    open: async () => {
      const { SourceDocumentPicker } = await import("../documents/create/SourceDocumentPicker");
      return <SourceDocumentPicker documentType="creditNote" />;
    },
    reach: async () => {
      fireEvent.click(await screen.findByLabelText("INV-41"));
      return button("Create");
    },
    write: { method: "POST", path: /^\/api\/v1\/documents\/41\/duplicate$/ },
  },
  {
    name: "Continue with a spreadsheet import",
    source: "src/documents/import/ImportWizard.tsx",
    open: openImport,
    reach: () => importAt("upload"),
    press: "submit",
    write: { method: "POST", path: /^\/api\/v1\/import\/products\/inspect$/ },
  },
  {
    name: "Upload and review of a spreadsheet import",
    source: "src/documents/import/ImportWizard.tsx",
    open: openImport,
    reach: () => importAt("match"),
    write: { method: "POST", path: /^\/api\/v1\/import\/products\/upload$/ },
  },
  {
    name: "Import now of a spreadsheet import",
    source: "src/documents/import/ImportWizard.tsx",
    open: openImport,
    reach: () => importAt("review"),
    write: { method: "POST", path: /^\/api\/v1\/import\/products\/exchange$/ },
  },
  {
    name: "Save of the mailing settings, in the page header",
    source: "src/settings/mail/MailingSettingsPage.tsx",
    reads: { "/api/v1/mailing-settings": { settings: {} } },
    open: async () => {
      const { MailingSettingsPage } = await import("../settings/mail/MailingSettingsPage");
      return <MailingSettingsPage />;
    },
    reach: () => button("Save"),
    write: { method: "PUT", path: /^\/api\/v1\/mailing-settings$/ },
  },
  {
    name: "Save of an e-mail design",
    source: "src/emailDesigner/editor/EditorToolbar.tsx",
    open: openEmailDesigner,
    reach: () => button("Save"),
    write: { method: "POST", path: /^\/save-email-template-design\/5$/ },
  },
  {
    name: "Test e-mail of an e-mail design, confirmed once",
    source: "src/emailDesigner/editor/EditorToolbar.tsx",
    open: openEmailDesigner,
    reach: async () => {
      vi.spyOn(window, "confirm").mockReturnValue(true);
      return button("Test Send Email");
    },
    write: { method: "POST", path: /^\/send-test-email\/5$/ },
  },
];

beforeEach(() => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  // The user's own settings (number and date formats) fall back to the defaults.
  server.use(http.get(`${testApiOrigin}/api/v1/me/settings`, () => HttpResponse.json({}, { status: 404 })));
});

describe("one request for a double press", () => {
  for (const pressCase of cases)
    it(pressCase.name, async () => {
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
      await pressCase.confirm?.();
      await waitFor(() =>
        expect(held.writes.length, "the first press reaches the service").toBeGreaterThan(0),
      );
      await settlePresses();
      const { method, path } = pressCase.write;
      expect(held.writes.filter((write) => write.method === method && path.test(write.path))).toHaveLength(1);
    });
});
