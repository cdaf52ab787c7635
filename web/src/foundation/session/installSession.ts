// Imported by the entry module before the first request: service requests, and the tax
// word of the company, read the session through what is installed here.
import "./installApiSession";
import { installTaxTermSource } from "../format/taxTerm";
import { fetchMe } from "./currentUser";

installTaxTermSource(fetchMe);
