import { useSearch } from "@tanstack/react-router";
import { AccountsListPage } from "./AccountsListPage";

/** The accounts list at /account/. */
export function AccountsListRoute() {
  const search = useSearch({ from: "/account/" });
  return <AccountsListPage search={search} />;
}
