import { useSearch } from "@tanstack/react-router";
import { ContactsListPage } from "./ContactsListPage";

/** The contacts list at /contact/. */
export function ContactsListRoute() {
  const search = useSearch({ from: "/contact/" });
  return <ContactsListPage search={search} />;
}
