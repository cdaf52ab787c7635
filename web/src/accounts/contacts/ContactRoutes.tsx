import { useParams, useSearch } from "@tanstack/react-router";
import { ContactCreatePage } from "./ContactCreatePage";
import { ContactEditPage } from "./ContactEditPage";
import { ContactsListPage } from "./ContactsListPage";

/** The contacts list at /contact/. */
export function ContactsListRoute() {
  const search = useSearch({ from: "/contact/" });
  return <ContactsListPage search={search} />;
}

/** A new contact at /contact/create, optionally for an account. */
export function ContactCreateRoute() {
  const search = useSearch({ from: "/contact/create" });
  return <ContactCreatePage accountId={search.accountId} accountName={search.accountName} />;
}

/** One contact's edit page at /contact/edit/$id. */
export function ContactEditRoute() {
  const { id } = useParams({ from: "/contact/edit/$id" });
  return <ContactEditPage key={id} contactId={id} />;
}
