import { useParams } from "@tanstack/react-router";
import { AccountTasksPage } from "./AccountTasksPage";

/** One account's tasks at /tasks/$module/$accountId/. */
export function AccountTasksRoute() {
  const { module, accountId } = useParams({ from: "/tasks/$module/$accountId/" });
  return <AccountTasksPage key={`${module}-${accountId}`} module={module} accountId={accountId} />;
}
