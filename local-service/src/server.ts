import { createServer } from "node:http";

const server = createServer((_request, response) => {
  response.writeHead(404).end();
});
server.listen(8787, "127.0.0.1");
