import { useParams } from "@tanstack/react-router";
import { AccountEditPage } from "./AccountEditPage";

/** The account edit page at /account/edit/$id; another account starts a fresh form. */
export function AccountEditRoute() {
  const { id } = useParams({ from: "/account/edit/$id" });
  return <AccountEditPage key={id} accountId={id} />;
}
