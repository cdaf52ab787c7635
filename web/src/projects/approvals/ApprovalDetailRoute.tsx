import { useParams } from "@tanstack/react-router";
import { ApprovalDetailPage } from "./ApprovalDetailPage";

/** One approval at /project/approvals/$id. */
export function ApprovalDetailRoute() {
  const { id } = useParams({ from: "/project/approvals/$id" });
  return <ApprovalDetailPage key={id} approvalId={id} />;
}
