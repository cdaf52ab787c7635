import type { RouteModule } from "../http/types.js";
import { health } from "../http/health.js";
import { i18n } from "./i18n/routes.js";
import { addressRegister } from "./reference/addressRegister.js";
import { brandImages } from "./brand/routes.js";
import { companyAccess } from "./users/companyAccess.js";
import { companyDirectory } from "./users/companyDirectory.js";
import { me } from "./users/me.js";
import { demoRecords } from "./lists/demoRecords.js";
import { handoffRoutes } from "./auth/handoffs.js";
import { listSettings } from "./lists/listSettings.js";
import { reference } from "./reference/routes.js";
import { documentSettings } from "./documentSettings/routes.js";
import { spreadsheetImport } from "./spreadsheetImport/routes.js";
import { ledger } from "./ledger/routes.js";
import { bankAccounts } from "./bankAccounts/routes.js";
import { journalRoutes } from "./journals/routes.js";
import { banking } from "./banking/routes.js";
import { bankFeeds } from "./bankFeeds/routes.js";
import { registration } from "./auth/registration.js";
import { security } from "./auth/security.js";
import { heldAnswerControls } from "../testing/heldAnswers.js";
import { sessionTestControls } from "../testing/sessionControls.js";
import { userAccount } from "./users/userAccount.js";
import { workflows } from "./workflows/routes.js";
import { dashboardLayouts } from "./reports/routes.js";
import { reportPages } from "./reports/reportRoutes.js";
import { gstReturns } from "./reports/gstRoutes.js";
import { freeTools } from "./free/routes.js";
import { accounts } from "./accounts/routes.js";
import { accountViews } from "./accountViews/routes.js";
import { contacts } from "./contacts/routes.js";
import { crmActivities } from "./crmActivities/routes.js";
import { tasks } from "./tasks/routes.js";
import { gst } from "./gst/routes.js";
import { payments } from "./payments/routes.js";
import { paymentLists } from "./payments/listRoutes.js";
import { crm } from "./crm/routes.js";
import { crmLeads } from "./crm/leadRoutes.js";
import { websiteTestControls } from "./crm/testControls.js";
import { crmForecast } from "./crm/forecastRoutes.js";
import { calendar } from "./crm/calendarRoutes.js";
import { mailbox } from "./crm/mailboxRoutes.js";
import { mailingArea } from "./crm/mailingRoutes.js";
import { documentPages } from "./documents/pageRoutes.js";
import { documents } from "./documents/routes.js";
import { documentList } from "./documents/listRoutes.js";
import { documentActions } from "./documents/actionRoutes.js";
import { documentLifecycle, paymentReminderQueue } from "./documents/lifecycleRoutes.js";
import { quoteApproval } from "./documents/quoteApprovalRoutes.js";
import { documentStatus } from "./documents/statusRoutes.js";
import { eWayBills } from "./documents/eWayBillRoutes.js";
import { selectboxes } from "./selectboxes/routes.js";
import { products } from "./products/routes.js";
import { inventory } from "./inventory/routes.js";
import { productGroups } from "./products/groupRoutes.js";
import { priceLists } from "./products/priceListRoutes.js";
import { procurement } from "./procurement/routes.js";
import { manufacturing } from "./manufacturing/routes.js";
import { linesImport } from "./products/linesImport.js";
import { emailDesigns } from "./emailDesigns/routes.js";
import { documentDesigns } from "./documentDesigns/routes.js";
import { posTestControls } from "./pos/testControls.js";
import { documentTestControls } from "./documents/testControls.js";
import { receiptInvoices } from "./pos/receiptInvoices.js";
import { posTill } from "./pos/routes.js";
import { posBackOffice } from "./pos/backOffice.js";
import { settings } from "./settings/routes.js";
import { companyLifecycle } from "./settings/companyLifecycle.js";
import { companyInformation } from "./settings/companyInformation.js";
import { companyUsers } from "./settings/companyUsers.js";
import { practice } from "./settings/practice.js";
import { companyAdministrations } from "./settings/subCompanies.js";
import { hr } from "./hr/routes.js";
import { timesheets } from "./timesheets/routes.js";
import { projectsArea } from "./projects/routes.js";
import { projectReports } from "./reports/projectReportRoutes.js";
import { administration } from "./administration/routes.js";
import { stores } from "./stores/routes.js";
import { loans } from "./loans/routes.js";
import { fixedAssets } from "./fixedAssets/routes.js";
import { budgeting } from "./budgeting/routes.js";
import { expenses } from "./expenses/routes.js";
import { society } from "./society/routes.js";
import { tally } from "./tally/routes.js";
import { bills } from "./bills/routes.js";

/**
 * Every area of the service. A new area adds its folder under areas/ and one line here, in any
 * place: the most fixed path answers an address, and two areas may not claim the same one.
 */
export const areas: RouteModule[] = [
  health,
  brandImages,
  freeTools,
  i18n,
  me,
  registration,
  handoffRoutes,
  userAccount,
  companyAccess,
  security,
  companyDirectory,
  reference,
  documentSettings,
  spreadsheetImport,
  ledger,
  bankAccounts,
  journalRoutes,
  banking,
  bankFeeds,
  sessionTestControls,
  heldAnswerControls,
  listSettings,
  demoRecords,
  addressRegister,
  workflows,
  dashboardLayouts,
  reportPages,
  gstReturns,
  accounts,
  accountViews,
  contacts,
  crmActivities,
  tasks,
  gst,
  payments,
  paymentLists,
  products,
  inventory,
  productGroups,
  priceLists,
  procurement,
  manufacturing,
  linesImport,
  documentList,
  documentActions,
  documentLifecycle,
  paymentReminderQueue,
  quoteApproval,
  documentStatus,
  eWayBills,
  selectboxes,
  documentPages,
  documents,
  crm,
  crmLeads,
  websiteTestControls,
  crmForecast,
  calendar,
  mailbox,
  mailingArea,
  emailDesigns,
  documentDesigns,
  posTill,
  posBackOffice,
  posTestControls,
  documentTestControls,
  receiptInvoices,
  settings,
  companyLifecycle,
  companyInformation,
  companyUsers,
  practice,
  companyAdministrations,
  hr,
  timesheets,
  projectsArea,
  projectReports,
  administration,
  stores,
  loans,
  fixedAssets,
  budgeting,
  expenses,
  society,
  tally,
  bills,
];
