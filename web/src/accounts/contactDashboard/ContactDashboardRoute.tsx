import { useParams } from "@tanstack/react-router";
import { ContactDashboardPage } from "./ContactDashboardPage";

/** One person's overview at /contact/dashboard/$contactId. */
export function ContactDashboardRoute() {
  const { contactId } = useParams({ from: "/contact/dashboard/$contactId" });
  return <ContactDashboardPage key={contactId} contactId={contactId} />;
}
