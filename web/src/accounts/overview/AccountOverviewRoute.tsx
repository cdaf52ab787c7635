import { useParams } from "@tanstack/react-router";
import { AccountOverviewPage } from "./AccountOverviewPage";

/** The account page at /account/view/$id. */
export function AccountOverviewRoute() {
  const { id } = useParams({ from: "/account/view/$id" });
  return <AccountOverviewPage key={id} accountId={id} />;
}
