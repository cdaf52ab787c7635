import { useParams } from "@tanstack/react-router";
import { ContactEditPage } from "./ContactEditPage";

/** One contact's edit page at /contact/edit/$id. */
export function ContactEditRoute() {
  const { id } = useParams({ from: "/contact/edit/$id" });
  return <ContactEditPage key={id} contactId={id} />;
}
