import { useParams, useSearch } from "@tanstack/react-router";
import { ApprovalDetailPage } from "./ApprovalDetailPage";
import { ApprovalListPage } from "./ApprovalListPage";
import { ApprovalSubmitPage } from "./ApprovalSubmitPage";

/** The approvals at /project/approvals. */
export function ApprovalListRoute() {
  return <ApprovalListPage search={useSearch({ from: "/project/approvals/" })} />;
}

/** The submit page at /project/approvals/new. */
export function ApprovalSubmitRoute() {
  return <ApprovalSubmitPage search={useSearch({ from: "/project/approvals/new" })} />;
}

/** One approval at /project/approvals/$id. */
export function ApprovalDetailRoute() {
  const { id } = useParams({ from: "/project/approvals/$id" });
  return <ApprovalDetailPage key={id} approvalId={id} />;
}
