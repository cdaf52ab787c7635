import { sendJson } from "../../http/respond.js";
import type { Handler, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { searchAccounts, type StoredAccount } from "../accounts/store.js";
import { documentsOfAccount, paidStatus } from "../documents/store.js";
import { directoryAccounts, directorySearch } from "../users/store.js";
import { accountOverviewRoutes } from "./overviewRoutes.js";
import { resetAccountOverview } from "./overviewStore.js";
import { accountSettingsRoutes } from "./settingsRoutes.js";

// The account pages that combine an account with its documents, the products
// it bought and the company's books: its overview and dashboard, its settings
// and the account search that tells what each account still owes.

/** The kind of account a search asks for; anything but the two kinds means both. */
function searchType(value: string | null): "customer" | "supplier" | "all" {
  return value === "customer" || value === "supplier" ? value : "all";
}

/** What an account still owes on its issued invoices (or is owed on bills), per currency. */
function outstandingOf(account: StoredAccount, type: "customer" | "supplier") {
  const byCurrency = new Map<string, number>();
  for (const document of documentsOfAccount(type === "supplier" ? "purchase" : "invoice", account.id)) {
    if (document.status !== 2) continue;
    const { unpaidAmount } = paidStatus(document);
    if (unpaidAmount > 0) {
      byCurrency.set(document.currency, (byCurrency.get(document.currency) ?? 0) + unpaidAmount);
    }
  }
  return [...byCurrency].map(([currency, amount]) => ({
    amount: Math.round(amount * 100) / 100,
    currency,
    overdue: false,
  }));
}

/** The account search of the seeded company. */
const accountSearch: Handler = (context) => {
  if (requireUser(context) === null) return;
  const params = context.url.searchParams;
  const asked = Number(params.get("limit") ?? "20");
  const limit = Number.isInteger(asked) && asked > 0 ? Math.min(asked, 100) : 20;
  const withBalance = params.get("withBalance") === "1";
  sendJson(
    context.response,
    200,
    searchAccounts(params.get("q") ?? "", searchType(params.get("type")), limit).map((account) => ({
      id: account.id,
      name: account.companyName,
      plainName: account.companyName,
      accountNumber: account.accountNumber,
      city: (account.billingAddress as { city?: string | null } | null)?.city ?? null,
      taxNumber: account.taxNumber,
      ...(withBalance
        ? { outstanding: outstandingOf(account, account.isCustomer ? "customer" : "supplier") }
        : {}),
    })),
  );
};

export const accountViews: RouteModule = {
  name: "account-views",
  reset: resetAccountOverview,
  routes: [
    {
      // In a company of the directory, its records are searched instead.
      method: "GET",
      path: "/api/v1/accounts/search",
      handler: directorySearch(
        directoryAccounts,
        (record) => [record.name, record.accountNumber],
        ({ id, name, accountNumber }) => ({ id, name, accountNumber }),
        accountSearch,
      ),
    },
    ...accountOverviewRoutes,
    ...accountSettingsRoutes,
  ],
};
