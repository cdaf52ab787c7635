import { screen } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import type { ReactElement } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../test/mswServer";

/**
 * A page or card whose body is one read shows a failed read in its place, with "Retry", never the
 * waiting line for good: each part is drawn as the app holds it while every read fails.
 */

const server = startMswServer();
vi.setConfig({ testTimeout: 30_000 });

type LoadCase = {
  name: string;
  /** The part, loaded after the service's address is set, and the route it needs. */
  open: () => Promise<ReactElement | { ui: ReactElement; route: { path: string; at: string } }>;
};

const cases: LoadCase[] = [
  {
    name: "the referrals",
    open: async () => {
      const { AffiliatePage } = await import("../foundation/account/AffiliatePage");
      return <AffiliatePage />;
    },
  },
  {
    name: "the timeline",
    open: async () => {
      const { TimelinePage } = await import("../projects/timesheets/timeline/TimelinePage");
      return <TimelinePage />;
    },
  },
  {
    name: "the practice",
    open: async () => {
      const { PracticePage } = await import("../settings/practice/PracticePage");
      return <PracticePage />;
    },
  },
  {
    name: "a work order's cost",
    open: async () => {
      const { WorkOrderCostCard } = await import("../products/manufacturing/WorkOrderCostCard");
      return <WorkOrderCostCard orderId="4" status="completed" />;
    },
  },
  {
    name: "the goods receipts",
    open: async () => {
      const { GoodsReceiptsPage } = await import("../products/procurement/GoodsReceiptsPage");
      return <GoodsReceiptsPage />;
    },
  },
  {
    name: "an account's products",
    open: async () => {
      const { AccountProductsTab } = await import("../accounts/overview/AccountProductsTab");
      return <AccountProductsTab accountId="7" isCustomer isSupplier={false} />;
    },
  },
  {
    name: "the bills of materials",
    open: async () => {
      const { BomsPage } = await import("../products/manufacturing/BomsPage");
      return <BomsPage />;
    },
  },
  {
    name: "a team's edit page",
    open: async () => {
      const { TeamEditPage } = await import("../projects/teams/TeamEditPage");
      return <TeamEditPage teamId="3" />;
    },
  },
  {
    name: "a project task's edit page",
    open: async () => {
      const { TaskEditPage } = await import("../projects/tasks/TaskEditPage");
      return <TaskEditPage taskId="3" />;
    },
  },
  {
    name: "a product category's edit page",
    open: async () => {
      const { CategoryEditPage } = await import("../products/categories/CategoryEditPage");
      return <CategoryEditPage categoryId="3" />;
    },
  },
  {
    name: "a document's journal",
    open: async () => {
      const { JournalDataDialog } = await import("../documents/actions/JournalDataDialog");
      return <JournalDataDialog documentId="5" documentType="invoice" onClose={vi.fn()} />;
    },
  },
  {
    name: "a document's status history",
    open: async () => {
      const { StatusHistoryDialog } = await import("../documents/actions/StatusHistoryDialog");
      return <StatusHistoryDialog documentId="5" documentType="invoice" kind="workflow" onClose={vi.fn()} />;
    },
  },
  {
    name: "a loan's schedule",
    open: async () => {
      const { LoanScheduleCard } = await import("../finance/loans/LoanScheduleCard");
      return <LoanScheduleCard loanId="2" onClose={vi.fn()} />;
    },
  },
  {
    name: "the budgets",
    open: async () => {
      const { BudgetsPage } = await import("../finance/budgeting/BudgetsPage");
      return <BudgetsPage />;
    },
  },
  {
    name: "the planning suggestions",
    open: async () => {
      const { PlanningPage } = await import("../products/manufacturing/PlanningPage");
      return <PlanningPage />;
    },
  },
  {
    name: "a product's documents",
    open: async () => {
      const { DocumentsTab } = await import("../products/productView/DocumentsTab");
      return <DocumentsTab productId="8" />;
    },
  },
  {
    name: "the match exceptions",
    open: async () => {
      const { MatchExceptionsPage } = await import("../products/procurement/MatchExceptionsPage");
      return <MatchExceptionsPage />;
    },
  },
  {
    name: "the fixed assets",
    open: async () => {
      const { AssetsPage } = await import("../finance/fixedAssets/AssetsPage");
      return <AssetsPage />;
    },
  },
  {
    name: "the provider's invoices",
    open: async () => {
      const { ProviderInvoicesPage } = await import("../settings/companyInformation/ProviderInvoicesPage");
      return <ProviderInvoicesPage />;
    },
  },
  {
    name: "an account's payments",
    open: async () => {
      const { AccountPaymentsTab } = await import("../accounts/overview/AccountPaymentsTab");
      return <AccountPaymentsTab accountId="7" isCustomer isSupplier={false} />;
    },
  },
  {
    name: "the pipelines",
    open: async () => {
      const { PipelinesPage } = await import("../crm/pipeline/PipelinesPage");
      return <PipelinesPage />;
    },
  },
  {
    name: "the stock counts",
    open: async () => {
      const { CountListPage } = await import("../products/inventory/CountListPage");
      return <CountListPage />;
    },
  },
  {
    name: "the warehouses",
    open: async () => {
      const { WarehousesPage } = await import("../products/inventory/WarehousesPage");
      return <WarehousesPage />;
    },
  },
  {
    name: "the integration logs",
    open: async () => {
      const { IntegrationLogsPage } = await import("../settings/integrations/IntegrationLogsPage");
      return <IntegrationLogsPage />;
    },
  },
  {
    name: "a project's documents",
    open: async () => {
      const { ProjectDocuments } = await import("../projects/view/ProjectDocuments");
      return <ProjectDocuments projectId="6" />;
    },
  },
  {
    name: "the support tickets",
    open: async () => {
      const { TicketsPage } = await import("../settings/support/TicketsPage");
      return <TicketsPage />;
    },
  },
  {
    name: "the sub-companies",
    open: async () => {
      const { SubCompaniesPage } = await import("../settings/subCompanies/SubCompaniesPage");
      return <SubCompaniesPage />;
    },
  },
  {
    name: "the user's statistics",
    open: async () => {
      const { UserStatisticsPage } = await import("../settings/statistics/UserStatisticsPage");
      return <UserStatisticsPage />;
    },
  },
  {
    name: "the user's permissions",
    open: async () => {
      const { MyPermissionsPage } = await import("../settings/permissions/MyPermissionsPage");
      return <MyPermissionsPage />;
    },
  },
  {
    name: "a connector run's lines",
    open: async () => {
      const { LogLinesPage } = await import("../settings/integrations/LogLinesPage");
      const path = "/report/integration-connector-lines/$type/$headerId";
      return { ui: <LogLinesPage />, route: { path, at: "/report/integration-connector-lines/jira/12" } };
    },
  },
  {
    name: "a sent message",
    open: async () => {
      const { SentMessagePage } = await import("../crm/mailbox/SentMessagePage");
      return { ui: <SentMessagePage />, route: { path: "/mailbox-out/$messageId", at: "/mailbox-out/9" } };
    },
  },
  {
    name: "the cashiers",
    open: async () => {
      const { CashiersPage } = await import("../pos/cashiers/CashiersPage");
      return <CashiersPage />;
    },
  },
  {
    name: "a support ticket",
    open: async () => {
      const { TicketPage } = await import("../settings/support/TicketPage");
      return { ui: <TicketPage />, route: { path: "/helpdesk/$ticketId", at: "/helpdesk/4" } };
    },
  },
  {
    name: "a user's new login name",
    open: async () => {
      const { ChangeUsernamePage } = await import("../settings/users/ChangeUsernamePage");
      const path = "/settings/company-users/$id/change-username";
      return { ui: <ChangeUsernamePage />, route: { path, at: "/settings/company-users/3/change-username" } };
    },
  },
  {
    name: "an account's tasks",
    open: async () => {
      const { AccountTasksPage } = await import("../accounts/tasks/AccountTasksPage");
      return <AccountTasksPage module="customer" accountId="7" />;
    },
  },
  {
    name: "the mailing settings",
    open: async () => {
      const { MailingSettingsPage } = await import("../settings/mail/MailingSettingsPage");
      return <MailingSettingsPage />;
    },
  },
  {
    name: "the notification settings",
    open: async () => {
      const { NotificationSettingsPage } = await import("../settings/mail/NotificationSettingsPage");
      return <NotificationSettingsPage />;
    },
  },
  {
    name: "the BCC addresses",
    open: async () => {
      const { EmailCopiesPage } = await import("../settings/mail/EmailCopiesPage");
      return <EmailCopiesPage kind="bcc" />;
    },
  },
  {
    name: "the extensions",
    open: async () => {
      const { ExtensionsPage } = await import("../settings/extensions/ExtensionsPage");
      return <ExtensionsPage />;
    },
  },
];

beforeEach(() => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  server.use(
    http.get(`${testApiOrigin}/*`, () =>
      HttpResponse.json({ message: "The service is down." }, { status: 500 }),
    ),
  );
});

describe("a failed read shown in place of the waiting line", () => {
  it.each(cases)("$name", async ({ open }) => {
    const { renderInApp } = await import("../test/renderInApp");
    const opened = await open();
    if ("ui" in opened) await renderInApp(opened.ui, opened.route);
    else await renderInApp(opened);
    expect(await screen.findByText("The service is down.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Retry" })).toBeInTheDocument();
    expect(screen.queryByText("Loading…")).toBeNull();
  });
});
