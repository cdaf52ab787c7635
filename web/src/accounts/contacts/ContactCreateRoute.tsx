import { useSearch } from "@tanstack/react-router";
import { ContactCreatePage } from "./ContactCreatePage";

/** A new contact at /contact/create, optionally for an account. */
export function ContactCreateRoute() {
  const search = useSearch({ from: "/contact/create" });
  return <ContactCreatePage accountId={search.accountId} accountName={search.accountName} />;
}
